// In-memory INI files (WIN.INI and private ones) with the profile services' behaviour: sections
// and keys are found without regard to ASCII letter case and keep the case they were first
// written with; a missing key reads as the default; a NULL key deletes a section, a NULL value
// a key. A bare file name lies in the Windows directory; any other is made full as the desktop's
// file system makes names, from its current directory. INI files are files of the desktop like
// any other: every write leaves the file with the store's text, and a file changed by other
// means (a copy over it, a delete) is read again before its next use. Shared by every copy on
// the desktop.
#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimFaults.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zemok::sim {

class SimDesktop;

class SimProfiles : public Profiles {
  public:
    SimProfiles(SimDesktop& desktop, SimFaults& faults) : desktop_(desktop), faults_(faults) {}

    std::string readPrivate(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    std::string readProfile(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    bool writeProfile(const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    bool writePrivate(const std::string& file, const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    std::string winIniKeyList(const std::string& section, const std::string& defaultValue,
                              std::size_t bufferSize) override; // in SimProfilesKeyList.cpp
    void flushWinIni() override {
        ++flushes;
        faults_.fire(SeamCall::flushWinIni); // a failed flush looks like any other
    }

    // Sets a key as a test's setup does: no fault fires, no write is counted, and missing
    // directories on the way are made.
    void set(const std::string& file, const std::string& section, const std::string& key, const std::string& value);
    // Sets many keys so, in their order, each file read and written once: a stage of tens of
    // thousands of keys is set in a time that grows with its size alone.
    struct Setting {
        std::string file, section, key, value;
    };
    void set(const std::vector<Setting>& settings);

    // The full upper-case path a file name stands for.
    std::string pathOf(const std::string& file) const;
    std::string winIniPath() const;
    // The file as the profile services would have written it ("[Section]" and "key=value"
    // lines, CR LF), or nothing when the file does not exist.
    std::optional<std::string> fileText(const std::string& file) const;

    // The key names of a section in the order they were written (empty when it is missing).
    std::vector<std::string> keyNames(const std::string& file, const std::string& section) const;

    int writes = 0;  // writes asked for, refused ones included
    int flushes = 0; // times WIN.INI's cache was written out

  private:
    struct Key {
        std::string name, value;
    };
    struct Section {
        std::string name;
        std::vector<Key> keys;
    };
    using File = std::vector<Section>;

    bool write(const std::string& path, const std::string& section, const std::optional<std::string>& key,
               const std::optional<std::string>& value);
    void store(const std::string& path, const std::string& section, const std::optional<std::string>& key,
               const std::optional<std::string>& value);
    const std::string* find(const std::string& path, const std::string& section, const std::string& key) const;

    // How the store meets the desktop's files (SimProfilesFiles.cpp).
    void follow(const std::string& path) const; // reads the file again when it changed or went
    void save(const std::string& path);         // writes the file with the store's text
    bool refusesWriting(const std::string& path) const;
    static void storeAll(File& file, const std::vector<const Setting*>& settings);
    static File parse(const std::string& text);
    static std::string render(const File& file);

    SimDesktop& desktop_; // its files, Windows directory and current directories
    SimFaults& faults_;
    // A cache of the desktop's INI files, by full upper-case path, with the bytes each was
    // taken from; follow() keeps it true to the files.
    mutable std::map<std::string, File> files_;
    mutable std::map<std::string, std::string> seen_;
};

} // namespace zemok::sim

// The file services as a dry run watches them: directories made and removed, files deleted,
// renamed, given attributes or copied, the current directory changed, INI keys written. Only
// what took place is written; a refused call shows in the error level of its line.
#pragma once

#include "dry/Recorder.h"
#include "platform/ExpandingCopy.h"

#include <map>
#include <set>

namespace zemok::dry {

class ObservedDosFiles : public DosFiles {
  public:
    explicit ObservedDosFiles(Recorder& recorder, const std::set<std::string>& scratchFiles)
        : recorder_(recorder), inner_(recorder.process.platform().dos), scratchFiles_(scratchFiles) {}
    char currentDrive() override { return inner_.currentDrive(); }
    std::string currentDirectory() override { return inner_.currentDirectory(); }
    void selectDrive(char letter) override;
    bool changeDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    int deleteFile(const std::string& name) override;
    bool setAttributes(const std::string& name, unsigned attributes) override;
    std::optional<unsigned> fileAttributes(const std::string& name) override { return inner_.fileAttributes(name); }
    bool renameFile(const std::string& from, const std::string& to) override;
    bool drivePresent(char letter) override { return inner_.drivePresent(letter); }
    std::string windowsDirectory() override { return inner_.windowsDirectory(); }
    std::string systemDirectory() override { return inner_.systemDirectory(); }
    std::string programDirectory() override { return inner_.programDirectory(); }

  private:
    Recorder& recorder_;
    DosFiles& inner_;
    const std::set<std::string>& scratchFiles_; // the copy's own files, not the script's
};

// A copy is written into a scratch file that then takes the destination's place; the
// transcript shows it as one copy from the source to the destination.
class ObservedCopier : public ExpandingCopy {
  public:
    explicit ObservedCopier(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.platform().copier) {}
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override;
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;
    const std::set<std::string>& scratchFiles() const { return scratchFiles_; }

  private:
    struct Written {
        std::string source;
        long bytes;
    };
    Recorder& recorder_;
    ExpandingCopy& inner_;
    std::map<const CopySource*, std::string> sources_; // open sources and their full names
    std::map<std::string, Written> written_;           // scratch file -> what was copied into it
    std::set<std::string> scratchFiles_;
};

class ObservedProfiles : public Profiles {
  public:
    ObservedProfiles(Recorder& recorder, Profiles& inner) : recorder_(recorder), inner_(inner) {}
    std::string readPrivate(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& defaultValue) override {
        return inner_.readPrivate(file, section, key, defaultValue);
    }
    std::string readProfile(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override {
        return inner_.readProfile(section, key, defaultValue);
    }
    bool writeProfile(const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    bool writePrivate(const std::string& file, const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    std::string winIniKeyList(const std::string& section, const std::string& defaultValue,
                              std::size_t bufferSize) override {
        return inner_.winIniKeyList(section, defaultValue, bufferSize);
    }
    void flushWinIni() override { inner_.flushWinIni(); }

  private:
    void record(const std::string& file, const std::string& section, const std::optional<std::string>& key,
                const std::optional<std::string>& value, bool written);
    Recorder& recorder_;
    Profiles& inner_;
};

} // namespace zemok::dry

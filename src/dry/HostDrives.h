// Host directories seen as drives of the simulated desktop. Their files are read into the
// desktop's memory when the run begins, so the script works on copies and the host is never
// changed, unless the user asks for the changes to be written back when the run is over. INI
// files among them are also handed to the desktop's profile services.
#pragma once

#include "dry/Scenario.h"
#include "platform/sim/SimDesktop.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zemok::dry {

class HostDrives {
  public:
    // Copies every drive's files onto the desktop; throws InputError naming the scenario when a
    // host directory is too large or two host names become one DOS name.
    void load(const Scenario& scenario, sim::SimDesktop& desktop);
    // Takes the drives as the set-up left them as the state the changes are measured from.
    void snapshot(sim::SimDesktop& desktop);
    // Writes what the run changed on the mapped drives back to the host: files made or changed,
    // files and directories removed, INI files written. One line per change made, and one per
    // change the host refused.
    struct WriteBack {
        std::vector<std::string> changes, failures;
    };
    WriteBack writeBack(sim::SimDesktop& desktop) const;

  private:
    struct Entry {
        std::string data; // a directory's is empty
        bool directory = false;
    };
    using Listing = std::map<std::string, Entry>; // DOS name (upper case) -> entry
    void loadDrive(const Scenario& scenario, const HostDrive& drive, sim::SimDesktop& desktop);
    Listing listing(sim::SimDesktop& desktop) const;
    static void apply(WriteBack& report, const std::string& what, const std::function<void()>& change);
    void removeGone(const Listing& now, WriteBack& report) const;
    void writeChanged(const Listing& now, WriteBack& report) const;
    void writeIniFiles(sim::SimDesktop& desktop, WriteBack& report) const;
    std::string hostPathFor(const std::string& dosPath) const;
    bool onMappedDrive(const std::string& dosPath) const;

    std::map<char, std::string> roots_;            // drive letter -> host directory
    std::map<std::string, std::string> hostNames_; // DOS name -> the host's own name of it
    Listing initial_;                              // the drives after the set-up
    std::map<std::string, std::string> iniTexts_;  // INI file -> its profile text after the set-up
};

// Reads INI text into the desktop's profile services as the file `path`.
void loadIniText(sim::SimDesktop& desktop, const std::string& path, const std::string& text);

} // namespace zemok::dry

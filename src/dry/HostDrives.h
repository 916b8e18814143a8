// Host directories seen as drives of the simulated desktop. Their files are read into the
// desktop's memory when the run begins, so the script works on copies and the host is never
// changed, unless the user asks for the changes to be written back when the run is over. INI
// files among them are what the desktop's profile services read.
#pragma once

#include "dry/Scenario.h"
#include "platform/sim/SimDesktop.h"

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
    // files and directories removed (INI files among them). One line per change made, and one per
    // change the host refused.
    struct WriteBack {
        std::vector<std::string> changes, failures;
    };
    WriteBack writeBack(sim::SimDesktop& desktop) const;

    // One change a write-back would make on the host. A change is refused when its name would
    // leave the drive's host directory or go through a link there: write-back never follows one.
    struct Change {
        enum Kind { remove, makeDirectory, writeFile } kind;
        std::string what;     // "made /host/c/OUT", as the report names it
        std::string hostPath; // where on the host
        std::string data;     // a file's bytes
        std::string refusal;  // why it is not made; "" when it is
    };
    // The changes in the order they are made: removals deepest first, then what was made or changed.
    std::vector<Change> plannedChanges(sim::SimDesktop& desktop) const;
    // The host directory a drive letter stands for ("" when the letter is not mapped).
    std::string rootOf(char letter) const;

  private:
    struct Entry {
        std::string data; // a directory's is empty
        bool directory = false;
    };
    using Listing = std::map<std::string, Entry>; // DOS name (upper case) -> entry
    void loadDrive(const Scenario& scenario, const HostDrive& drive, sim::SimDesktop& desktop);
    Listing listing(sim::SimDesktop& desktop) const;
    void planRemovals(const Listing& now, std::vector<Change>& changes) const;
    void planChanged(const Listing& now, std::vector<Change>& changes) const;
    Change change(Change::Kind kind, const std::string& verb, const std::string& dosPath,
                  const std::string& data = "") const;
    std::string hostPathFor(const std::string& dosPath, std::string& refusal) const;

    std::map<char, std::string> roots_;            // drive letter -> host directory
    std::map<std::string, std::string> hostNames_; // DOS name -> the host's own name of it
    Listing initial_;                              // the drives after the set-up
    std::size_t loadedEntries_ = 0;                // over all drives, against maxDriveEntries
    std::uintmax_t loadedBytes_ = 0;               // over all drives, against maxDriveBytes
};

} // namespace zemok::dry

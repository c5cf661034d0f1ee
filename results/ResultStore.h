#pragma once

#include "results/AttemptRecord.h"

#include <string>

// Where records go. Every record is appended to the student's log in the local results
// folder and, when the paper's folder holds a folder named kSharedFolderName, kept in the
// local outbox and then appended to the student's log there; what could not be delivered
// stays in the outbox until a later delivery gets it through.
namespace Results {

inline constexpr char kSharedFolderName[] = "Vezu Results";

// "<folder of the paper>/Vezu Results", the folder where a lab's records meet when the
// teacher has made it. A record for it waits while the paper's folder cannot be reached.
std::string sharedFolderFor(const std::string& paperPath);

struct Destinations {
    std::string localFolder;   // made when missing
    std::string sharedFolder;  // empty: none; not there: not asked for
};

// Appends the record to the local log, keeps it in the outbox for the shared folder (and
// for the local log when that append failed), then delivers the outbox. Returns 0 when
// the record is stored or kept, else the errno of keeping it (it was still tried at once).
int storeRecord(const AttemptRecord& record, const Destinations& where);

struct DeliveryCount {
    int delivered = 0;
    int kept = 0;  // still waiting for their folder
};

// Appends every record waiting in localFolder's outbox to its log, and removes it from the
// outbox once the log has it on disk.
DeliveryCount deliverKept(const std::string& localFolder);

// Appends a line to the log of login and computer in folder. The log of one student on one
// computer has one writer at a time: a writer that finds the log taken by another running
// process of this computer writes to "login_computer.2.log" and so on instead.
int appendToStudentLog(const std::string& folder, const std::string& login,
                       const std::string& computer, const std::string& line);

}  // namespace Results

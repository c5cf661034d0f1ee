#pragma once

#include <QByteArray>
#include <QStringList>

// The drives a teacher plugs in or mounts, for the dialogs' places: the mount points under
// /media, /mnt and /run/media, as the system's mount table lists them. Read from the table
// alone (no statfs of every mount, which a hung network share would stall).
namespace MountedDrives {

// The mount points in a table in the form of /proc/self/mounts ("\040" and the like undone),
// every byte kept (PathName), in the table's order.
QStringList inTable(const QByteArray& table);

// The mount points of this process's table.
QStringList current();

}  // namespace MountedDrives

#pragma once

// When a folder or file list first reads its folder: at once, as it is made, or later, when
// the linked folder list fills both lists from one reading (TDirectoryListBox::fillOnce). A
// window that may move its lists before they show (a paper named on the command line) makes
// them to fill later, so that no folder is read for nothing.
enum class ListFill {
    Now,
    Later,
};

/*
 * Derives from the page shown, its selected rows and the folder which groups of commands can be
 * chosen. The popup groups of the page not shown get no value.
 */
#include "engine/Availability.h"

#include "platform/Files.h"
#include "platform/Paths.h"

Availability availability(const WindowFacts& facts)
{
    const bool some = facts.selectedRows > 0;
    const bool one = facts.selectedRows == 1;
    const bool controlled = facts.controlledPage;

    Availability result;
    result.folderOrFiles = controlled;
    result.oneFile = controlled && one;
    result.deleteLocal = !controlled || some;
    result.addFiles = !controlled && some;
    result.addFolder = false;
    if (controlled) {
        result.controlledPopup = some;
        result.controlledPopupOneFile = one;
    } else {
        result.notControlledPopup = some;
        if (!some) {
            // The disk is asked only when nothing is selected and a folder is known.
            result.addFolder = facts.folder && !platform::exists(platform::joinPath(*facts.folder, "CVS/Root"));
            result.treePopupAddFolder = result.addFolder;
        }
    }
    return result;
}

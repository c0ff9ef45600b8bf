// Small services for Qt's own controls that several windows need.
#pragma once

#include "engine/Profiles.h"

class QAbstractItemView;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QWidget;

/// Makes `menu` the pop-up of `list`, for the row that is clicked. Its shortcuts work whenever the list
/// is visible.
void attachPopup(QAbstractItemView& list, QMenu& menu);

/// Makes a double click on `button` count as one click.
void ignoreSecondClick(QWidget& button);

/// The memo's text as it was typed, with LF between the lines.
std::string memoText(const QPlainTextEdit& memo);

/// Offers `entries` in an editable box, with none chosen and nothing completed while typing.
void offer(QComboBox& box, const Lines& entries);
void offerProfiles(QComboBox& box, const std::vector<AccessProfile>& profiles);

/// The profile of the entry chosen in such a box. Typing chooses one only by giving its whole name.
std::optional<AccessProfile> chosenProfile(const QComboBox& box, const std::vector<AccessProfile>& profiles);

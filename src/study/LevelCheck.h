#pragma once
// The level field's check as the student types: a level is a number from 1 to 3.

#include <QString>

namespace study {

// The message the level field's text earns after a key release: "" when the text is a
// level (whole or not: 2.5 passes; an empty field is let through so a level can be
// typed afresh), otherwise the message to show before the field is set back to "1".
QString LevelCheckMessage(const QString& text);

}  // namespace study

#pragma once
// Texts held back from the toolkit while a print job runs (see ShowHeldTexts in
// Control.h): the fields and areas holding one, and the text an area reports for a text
// it holds.

#include <QString>

namespace fw {

class TextArea;
class TextField;

// Notes a shown field or an area that holds a text until the job ends.
void HoldField(TextField* field);
void HoldArea(TextArea* area);

// The text a text area reports once the toolkit has taken `shown` (the text with the
// toolkit's line breaks): every paragraph or line break as CR, a no-break space as a
// space, as the toolkit's plain text gives them.
QString TextAsReported(const QString& shown);

}  // namespace fw

// An input line with its caption label on the row above, as one control; and the variant
// that checks a file name when Enter is pressed or it is double-clicked.
#pragma once

#include <string>

#include "ui/group.h"
#include "ui/input_line.h"
#include "ui/label.h"

namespace vantrel {

class LabelledInputLine : public ui::Group {
  public:
    // The caption takes the first row, the input line (at most maxLen characters) the rest.
    LabelledInputLine(const ui::Rect& bounds, int maxLen, std::string caption);

    ui::InputLine& inputLine() { return *inputLine_; }
    const ui::InputLine& inputLine() const { return *inputLine_; }
    ui::Label& captionLabel() { return *captionLabel_; }
    const std::string& text() const { return inputLine_->text(); }
    void setText(std::string text) { inputLine_->setText(std::move(text)); }

    void handleEvent(ui::Event& e) override;

  private:
    ui::InputLine* inputLine_ = nullptr;
    ui::Label* captionLabel_ = nullptr;
};

// Enter or a double click checks the text: a bad file name beeps; a pattern (wildcards or a
// final "/") broadcasts cmPatternEntered; any other name broadcasts cmFileChosen carrying a
// const std::string* to the text. Enter never reaches the dialog's default button.
class FileNameInputLine : public LabelledInputLine {
  public:
    FileNameInputLine(const ui::Rect& bounds, int maxLen, std::string caption);

    void handleEvent(ui::Event& e) override;
};

}  // namespace vantrel

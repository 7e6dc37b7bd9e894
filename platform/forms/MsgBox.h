#pragma once

#include <QString>

// The message box of the forms toolkit. The style is the sum of the buttons
// (0 OK, 4 Yes and No), the icon (16 stop, 32 question, 48 exclamation,
// 64 information) and the default (256 the second button). The answer is
// 1 for OK, 6 for Yes, 7 for No. No title gives the application's title.
// With a help file and context, F1 in the box asks for help; there is no
// help viewer here, so it opens nothing.
int MsgBox(const QString& prompt, int style = 0, const QString& title = {},
           const QString& helpFile = {}, int context = 0);

namespace MsgBoxStyle {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
} // namespace MsgBoxStyle

namespace MsgBoxAnswer {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgBoxAnswer

// The whole field drawn, the record browser and the info panel.
#pragma once

namespace sagix {

void disp_q();
void repaint();  // the plot painted afresh: table(), then disp_q()
void disp();
void prev();
void next();
void info();

}  // namespace sagix

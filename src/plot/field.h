// The whole field drawn, the record browser and the info panel.
#pragma once

namespace sagix {

void disp_q();
void repaint();  // the plot painted afresh: table(), then disp_q()
// The current record, if it is one, drawn as the browser marks it; then the
// info panel.
void highlight();
void disp();
void prev();
void next();
void info();

}  // namespace sagix

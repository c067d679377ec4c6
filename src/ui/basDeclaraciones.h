#pragma once
// The module basDeclaraciones: the company combo's check.

class QComboBox;

namespace basDeclaraciones {
// True when the combo holds a company of its list (its text completed to the
// item's); otherwise says so. A caller that keeps the company reads the
// combo's text after it.
bool ValidarEmpresa(QComboBox* combo);
}

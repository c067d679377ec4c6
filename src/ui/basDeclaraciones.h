#pragma once
// The module basDeclaraciones: the company combo's check.

class QComboBox;

namespace basDeclaraciones {
bool ValidarEmpresa(QComboBox* combo);
}

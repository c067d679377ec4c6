#pragma once
// "Personal Horas Kilómetros ": the real or agreed hours or kilometres per
// driver, attendant or bus of a company over a date range, for complete
// services, by sections or both, optionally with the concepts.

#include "InformePersonal.h"

class frmPersonalHorasKmsPactados : public InformePersonal {
    Q_OBJECT
public:
    explicit frmPersonalHorasKmsPactados(QWidget* padre = nullptr);
};

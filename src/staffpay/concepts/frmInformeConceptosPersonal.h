#pragma once
// "Conceptos por Personal": the pay concepts earned per driver or per
// attendant of a company over a date range, in detail or as a summary.

#include "InformePersonal.h"

class frmInformeConceptosPersonal : public InformePersonal {
    Q_OBJECT
public:
    explicit frmInformeConceptosPersonal(QWidget* padre = nullptr);
};

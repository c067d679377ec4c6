#pragma once
// "Asignar Cabecera de Tráfico": bases one bus at another traffic head of its company.

#include "DialogoDatoMicro.h"

class frmAsignarCabecera : public DialogoDatoMicro {
    Q_OBJECT
    Q_PROPERTY(QString CabeceraActual MEMBER CabeceraActual)
public:
    explicit frmAsignarCabecera(QWidget* padre = nullptr);

    // Shown until the design procedure answers; the register does not set it.
    QString CabeceraActual;

protected:
    QString ValorActual() const override { return CabeceraActual; }
};

#pragma once
// Decimal-number input field, shown with Decimales() decimals and "," between
// thousands; the value keeps what it was given.

#include "CampoNumerico.h"

class fpDoubleSingle : public CampoNumerico {
    Q_OBJECT
public:
    explicit fpDoubleSingle(QWidget* padre = nullptr);

    double Valor() const { return m_valor; }
    void SetValor(double valor);

    QString Value() const override;

protected:
    QString TextoMostrado() const override;
    QString TextoEdicion() const override;
    bool Interpretar(const QString& limpio) override;
    // A number keeps 15 significant digits exactly: the whole part takes what the decimals leave.
    double MinimoPropio() const override { return -MaximoPropio(); }
    double MaximoPropio() const override { return NuevesEnteros(15 - Decimales()); }

private:
    double m_valor = 0;
};

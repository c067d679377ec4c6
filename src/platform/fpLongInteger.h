#pragma once
// Whole-number input field (32-bit), shown with "," between thousands.

#include "CampoNumerico.h"

class fpLongInteger : public CampoNumerico {
    Q_OBJECT
public:
    explicit fpLongInteger(QWidget* padre = nullptr);

    qint32 Valor() const { return m_valor; }
    void SetValor(qint32 valor);

    QString Value() const override;

protected:
    QString TextoMostrado() const override;
    QString TextoEdicion() const override;
    // A decimal text is rounded to the nearest whole number.
    bool Interpretar(const QString& limpio) override;
    double MinimoPropio() const override;
    double MaximoPropio() const override;
    QString Mostrar(double numero) const override;

private:
    qint32 m_valor = 0;
};

#pragma once
// Currency input field: the amount is held exactly to four decimals and
// shown with "$", "," between thousands and Decimales() decimals.

#include "CampoNumerico.h"
#include "Importe.h"

class fpCurrency : public CampoNumerico {
    Q_OBJECT
public:
    explicit fpCurrency(QWidget* padre = nullptr);

    // The amount in ten-thousandths.
    qint64 Diezmilesimos() const { return m_diezmilesimos; }
    void SetDiezmilesimos(qint64 diezmilesimos);
    Importe Monto() const { return Importe::DeDiezmilesimos(m_diezmilesimos); }

    QString Value() const override;

protected:
    QString TextoMostrado() const override;
    QString TextoEdicion() const override;
    bool Interpretar(const QString& limpio) override;
    double MinimoPropio() const override { return -MaximoPropio(); }
    double MaximoPropio() const override;
    QString Mostrar(double numero) const override;

private:
    qint64 m_diezmilesimos = 0;
};

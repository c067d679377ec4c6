#pragma once
// A numeric field with bounds: a value outside them cannot be typed (the
// window keeps what it sets itself within them). The bounds start open.

#include <QString>
#include <limits>

#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"

template <class Base>
class CampoAcotado : public Base {
public:
    explicit CampoAcotado(QWidget* padre = nullptr) : Base(padre) {}

    double Minimo() const { return m_minimo; }
    double Maximo() const { return m_maximo; }
    void SetMinimo(double minimo) { m_minimo = minimo; }
    void SetMaximo(double maximo) { m_maximo = maximo; }

    bool Admite(const QString& limpio) const override
    {
        if (!Base::Admite(limpio))
            return false;
        bool numero = false;
        const double valor = limpio.toDouble(&numero);
        return !numero || (valor >= m_minimo && valor <= m_maximo);
    }

private:
    double m_minimo = std::numeric_limits<double>::lowest();
    double m_maximo = std::numeric_limits<double>::max();
};

using EnteroAcotado = CampoAcotado<fpLongInteger>;
using DecimalAcotado = CampoAcotado<fpDoubleSingle>;

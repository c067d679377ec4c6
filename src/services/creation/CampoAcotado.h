#pragma once
// A numeric field whose bounds are set one at a time: a value outside them is
// refused when the user leaves the field (CampoNumerico). The bounds start open.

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
    void SetMinimo(double minimo)
    {
        m_minimo = minimo;
        Base::SetRango(m_minimo, m_maximo);
    }
    void SetMaximo(double maximo)
    {
        m_maximo = maximo;
        Base::SetRango(m_minimo, m_maximo);
    }

private:
    double m_minimo = std::numeric_limits<double>::lowest();
    double m_maximo = std::numeric_limits<double>::max();
};

using EnteroAcotado = CampoAcotado<fpLongInteger>;
using DecimalAcotado = CampoAcotado<fpDoubleSingle>;

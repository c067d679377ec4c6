#include "CampoNumerico.h"

#include <QRegularExpression>
#include <QValidator>

#include "Formatos.h"

namespace {
namespace CampoNumericoInterno {
class Validador : public QValidator {
public:
    explicit Validador(const CampoNumerico* campo) : QValidator(nullptr), m_campo(campo) {}
    State validate(QString& texto, int&) const override
    {
        return m_campo->Admite(Formatos::SinSeparadores(texto)) ? Acceptable : Invalid;
    }
private:
    const CampoNumerico* m_campo;
};
} // namespace CampoNumericoInterno
} // namespace

CampoNumerico::CampoNumerico(QWidget* padre) : QLineEdit(padre)
{
    using namespace CampoNumericoInterno;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* validador = new Validador(this);
    validador->setParent(this);
    setValidator(validador);
    // A typed text the field admits is its value at once; "", "-" and "." stand for 0.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (!Interpretar(Formatos::SinSeparadores(texto)))
            Interpretar(QStringLiteral("0"));
    });
}

void CampoNumerico::SetDecimales(int decimales)
{
    m_decimales = qMax(0, decimales);
    Refrescar();
}

void CampoNumerico::SetMiles(bool miles)
{
    m_miles = miles;
    Refrescar();
}

void CampoNumerico::SetRango(double minimo, double maximo)
{
    m_acotado = true;
    m_minimo = minimo;
    m_maximo = maximo;
}

bool CampoNumerico::Admite(const QString& limpio) const
{
    const QString forma = m_decimales > 0 ? QStringLiteral("^-?\\d*(\\.\\d{0,%1})?$").arg(m_decimales)
                                          : QStringLiteral("^-?\\d*$");
    if (!QRegularExpression(forma).match(limpio).hasMatch())
        return false;
    if (!m_acotado)
        return true;
    if (limpio.startsWith(QLatin1Char('-')) && m_minimo >= 0)
        return false;
    // A minimum above 0 cannot be held while typing: the digits come one by one.
    const auto numero = Formatos::LeerNumero(limpio);
    return !numero || (*numero <= m_maximo && (m_minimo > 0 || *numero >= m_minimo));
}

bool CampoNumerico::SetValue(const QString& valor)
{
    const QString limpio = Formatos::SinSeparadores(valor);
    if (m_acotado) {
        const auto numero = Formatos::LeerNumero(limpio.isEmpty() ? QStringLiteral("0") : limpio);
        if (numero && (*numero < m_minimo || *numero > m_maximo))
            return false;
    }
    if (!Interpretar(limpio.isEmpty() ? QStringLiteral("0") : limpio))
        return false;
    Refrescar();
    return true;
}

void CampoNumerico::Refrescar()
{
    setText(hasFocus() ? TextoEdicion() : TextoMostrado());
}

void CampoNumerico::focusInEvent(QFocusEvent* e)
{
    Refrescar();
    QLineEdit::focusInEvent(e);
    selectAll();
}

void CampoNumerico::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    Refrescar();
}

#include "moc_CampoNumerico.cpp"

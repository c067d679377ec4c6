#include "CampoNumerico.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "Formatos.h"
#include "PrincipioDelTexto.h"
#include "SalidaCampo.h"

namespace {
namespace CampoNumericoInterno {

// A text of the field's form is acceptable inside its bounds and may stand
// outside them while it is typed (the leave refuses it).
class Validador : public QValidator {
public:
    explicit Validador(const CampoNumerico* campo) : QValidator(nullptr), m_campo(campo) {}
    State validate(QString& texto, int&) const override
    {
        const QString limpio = Formatos::SinSeparadores(texto);
        if (!m_campo->Admite(limpio))
            return Invalid;
        return m_campo->DentroDelRango(limpio) ? Acceptable : Intermediate;
    }

private:
    const CampoNumerico* m_campo;
};

bool EsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

} // namespace CampoNumericoInterno
} // namespace

CampoNumerico::CampoNumerico(QWidget* padre) : QLineEdit(padre)
{
    using namespace CampoNumericoInterno;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* validador = new Validador(this);
    validador->setParent(this);
    setValidator(validador);
    Plataforma::MostrarPrincipio(this);
    // A typed text the field admits is its value at once; "", "-" and "." stand for 0.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) {
        m_editado = true;
        m_clicSelecciona = false;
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
    return QRegularExpression(forma).match(limpio).hasMatch();
}

double CampoNumerico::NumeroDe(const QString& limpio) { return Formatos::LeerNumero(limpio).value_or(0); }

bool CampoNumerico::DentroDelRango(const QString& limpio) const { return EnRango(NumeroDe(limpio)); }

double CampoNumerico::Maximo() const { return m_acotado ? std::min(m_maximo, MaximoPropio()) : MaximoPropio(); }
double CampoNumerico::Minimo() const { return m_acotado ? std::max(m_minimo, MinimoPropio()) : MinimoPropio(); }

bool CampoNumerico::EnRango(double numero) const { return numero >= Minimo() && numero <= Maximo(); }

double CampoNumerico::NuevesEnteros(int enteros) const
{
    // Read as a typed text is read, so the largest value typed is the bound itself.
    QString nueves(std::max(enteros, 1), QLatin1Char('9'));
    if (m_decimales > 0)
        nueves += QLatin1Char('.') + QString(m_decimales, QLatin1Char('9'));
    return NumeroDe(nueves);
}

QString CampoNumerico::Mostrar(double numero) const { return Formatos::Numero(numero, m_decimales, m_miles); }

QString CampoNumerico::Rechazo() const
{
    if (!m_editado)
        return {};
    const double numero = NumeroDe(Formatos::SinSeparadores(text()));
    if (EnRango(numero))
        return {};
    if (numero > Maximo())
        return QStringLiteral("El valor no puede superar ") + Mostrar(Maximo()) + QLatin1Char('.');
    return QStringLiteral("El valor no puede ser menor que ") + Mostrar(Minimo()) + QLatin1Char('.');
}

bool CampoNumerico::AceptarSalida() { return Plataforma::SalidaCampo::AceptarSalida(*this); }

bool CampoNumerico::SetValue(const QString& valor)
{
    const QString limpio = Formatos::SinSeparadores(valor);
    const QString numero = limpio.isEmpty() ? QStringLiteral("0") : limpio;
    if (const auto leido = Formatos::LeerNumero(numero); m_acotado && leido && !EnRango(*leido))
        return false;
    if (!Interpretar(numero))
        return false;
    Refrescar();
    return true;
}

void CampoNumerico::Refrescar()
{
    m_editado = false;
    m_clicSelecciona = true;
    setText(hasFocus() ? TextoEdicion() : TextoMostrado());
}

bool CampoNumerico::event(QEvent* e)
{
    // A shortcut of the window is not taken while the typed value is refused:
    // the key comes to the field, which refuses it as a leave.
    if (e->type() == QEvent::ShortcutOverride) {
        const bool atendido = QLineEdit::event(e);
        if (!e->isAccepted() && Plataforma::SalidaCampo::EsTeclaDeSalida(static_cast<QKeyEvent*>(e)) && !Rechazo().isEmpty()) {
            e->accept();
            m_atajoRetenido = true;
        }
        return atendido;
    }
    if (e->type() == QEvent::KeyPress) {
        // The retention is for the press that follows its override alone (an owner may take that press itself).
        const bool atendido = QLineEdit::event(e);
        m_atajoRetenido = false;
        return atendido;
    }
    return QLineEdit::event(e);
}

void CampoNumerico::focusInEvent(QFocusEvent* e)
{
    // A text the user is typing stays as typed (a message came and went, the field took the focus back).
    if (!m_editado)
        Refrescar();
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::PopupFocusReason) {
        m_clicSelecciona = true;
        selectAll();
    }
}

void CampoNumerico::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    m_clicDeEntrada = false;
    m_clicSelecciona = false;
    const Qt::FocusReason razon = e->reason();
    if (!Plataforma::SalidaCampo::PuedeSalir(*this, razon))
        return;   // the typed text stays
    Plataforma::SalidaCampo::Aceptada(*this);
    // The window lost the focus for a moment (a message, a menu): the field still holds what was typed.
    if (m_editado && (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason))
        return;
    Refrescar();
}

void CampoNumerico::keyPressEvent(QKeyEvent* e)
{
    using namespace CampoNumericoInterno;
    m_clicSelecciona = false;
    if (std::exchange(m_atajoRetenido, false)) {
        AceptarSalida();
        e->accept();
        return;
    }
    if (EsEnter(e) && !AceptarSalida()) {
        e->accept();
        return;
    }
    // The decimal point (also the keypad's, whatever it prints) goes to the
    // decimals: the caret moves past the point there is, the decimals selected.
    const bool modificada = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool delTeclado = (e->modifiers() & Qt::KeypadModifier)
                            && (e->text() == QLatin1String(",") || e->text() == QLatin1String("."));
    if (!modificada && m_decimales > 0 && (e->text() == QLatin1String(".") || delTeclado)) {
        const QString texto = text();
        const qsizetype punto = texto.indexOf(QLatin1Char('.'));
        const bool puntoElegido = hasSelectedText() && selectionStart() <= punto
                                  && punto < selectionStart() + selectedText().size();
        if (punto >= 0 && !puntoElegido) {
            setSelection(int(punto + 1), int(texto.size() - punto - 1));
            e->accept();
            return;
        }
        if (delTeclado) {
            insert(QStringLiteral("."));
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
    if (!e->isAccepted() && Plataforma::SalidaCampo::EsTeclaDeSalida(e) && !AceptarSalida())
        e->accept();
}

void CampoNumerico::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (m_clicSelecciona && e->button() == Qt::LeftButton) {
        m_clicSelecciona = false;
        m_clicDeEntrada = true;
        selectAll();
    }
}

void CampoNumerico::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    // The first click leaves it all selected, so what is typed replaces it; a second one places the caret.
    if (m_clicDeEntrada) {
        m_clicDeEntrada = false;
        selectAll();
    }
}

#include "moc_CampoNumerico.cpp"

#include "fpDateTime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <utility>

#include "CalendarioFp.h"
#include "Formatos.h"
#include "SalidaCampo.h"

namespace {
namespace fpDateTimeInterno {
const QDate kFechaNula(1900, 1, 1);

QString MascaraDe(const QString& formato)
{
    QString mascara;
    for (QChar c : formato)
        mascara += QStringLiteral("dMyHhms").contains(c) ? QLatin1Char('9') : c;
    return mascara + QStringLiteral(";_");
}

// The format in words: "día/mes/año hora:minutos".
QString FormaEnPalabras(QString formato)
{
    const std::pair<const char*, const char*> partes[] = {{"yyyy", "año"}, {"dd", "día"},     {"MM", "mes"},
                                                          {"HH", "hora"},  {"hh", "hora"},    {"mm", "minutos"},
                                                          {"ss", "segundos"}};
    for (const auto& [codigo, palabra] : partes)
        formato.replace(QLatin1String(codigo), QString::fromUtf8(palabra));
    return formato;
}
} // namespace fpDateTimeInterno
} // namespace

fpDateTime::fpDateTime(QWidget* padre)
    : QLineEdit(padre), m_minimo(1900, 1, 1), m_maximo(2049, 12, 31)
{
    SetFormato(Formatos::FormatoFecha);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (const auto valor = Interpretar(texto); valor && (!valor->hora.isValid() || Acepta(*valor)) && Tomar(*valor))
            Q_EMIT ValorCambiado();
    });
}

void fpDateTime::SetFormato(const QString& formato)
{
    m_formato = formato;
    Mostrar();
}

void fpDateTime::SetRango(const QDate& minimo, const QDate& maximo)
{
    m_minimo = minimo;
    m_maximo = maximo;
}

bool fpDateTime::TieneFecha() const
{
    return m_formato.contains(QLatin1Char('d')) || m_formato.contains(QLatin1Char('y'));
}

bool fpDateTime::Acepta(const ValorFp& valor) const
{
    if (!valor.hora.isValid())
        return false;
    return !TieneFecha() || (valor.fecha.isValid() && valor.fecha >= m_minimo && valor.fecha <= m_maximo);
}

std::optional<fpDateTime::ValorFp> fpDateTime::Interpretar(const QString& texto) const
{
    static const QRegularExpression separadores(QStringLiteral("[/:_ ]"));
    const QString t = texto.trimmed();
    if (QString(t).remove(separadores).isEmpty())
        return ValorFp{};
    const qsizetype blancoFormato = m_formato.indexOf(QLatin1Char(' '));
    const qsizetype blancoTexto = t.indexOf(QLatin1Char(' '));
    ValorFp v;
    if (!TieneFecha()) {
        // A time field also takes the time of a date and time.
        v.hora = QTime::fromString(blancoTexto < 0 ? t : t.mid(blancoTexto + 1), m_formato);
        if (!v.hora.isValid() && blancoTexto >= 0)
            v.hora = QTime::fromString(t.mid(blancoTexto + 1), Formatos::FormatoHora);
    } else if (blancoFormato < 0) {
        v.fecha = QDate::fromString(t, m_formato);
        v.hora = QTime(0, 0);
    } else {
        // A date alone fills a date and time field at midnight.
        v.fecha = QDate::fromString(blancoTexto < 0 ? t : t.left(blancoTexto), m_formato.left(blancoFormato));
        v.hora = blancoTexto < 0 ? QTime(0, 0) : QTime::fromString(t.mid(blancoTexto + 1), m_formato.mid(blancoFormato + 1));
    }
    if (!v.hora.isValid() || (TieneFecha() && !v.fecha.isValid()))
        return std::nullopt;
    return v;
}

bool fpDateTime::Tomar(const ValorFp& valor)
{
    const QDate fecha = valor.hora.isValid() && TieneFecha() ? valor.fecha : QDate();
    if (fecha == m_fecha && valor.hora == m_hora)
        return false;
    m_fecha = fecha;
    m_hora = valor.hora;
    return true;
}

bool fpDateTime::SetFecha(const QDate& fecha, const QTime& hora)
{
    const ValorFp valor{fecha, TieneFecha() && fecha.isNull() ? QTime() : hora};
    if (valor.hora.isValid() && !Acepta(valor))
        return false;
    const bool cambia = Tomar(valor);
    Mostrar();
    if (cambia)
        Q_EMIT ValorCambiado();
    return true;
}

QString fpDateTime::Value() const
{
    if (Vacio())
        return {};
    if (!TieneFecha())
        return m_hora.toString(m_formato);
    const qsizetype blanco = m_formato.indexOf(QLatin1Char(' '));
    return blanco < 0 ? m_fecha.toString(m_formato)
                      : m_fecha.toString(m_formato.left(blanco)) + QLatin1Char(' ') + m_hora.toString(m_formato.mid(blanco + 1));
}

bool fpDateTime::SetValue(const QString& valor)
{
    using namespace fpDateTimeInterno;
    const auto v = Interpretar(valor);
    if (!v)
        return false;
    if (TieneFecha() && v->fecha == kFechaNula && v->hora == QTime(0, 0))
        return SetFecha(QDate());
    return SetFecha(v->fecha, v->hora);
}

void fpDateTime::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (inputMask().isEmpty())
        Mostrar(false);   // a refused text is still there, as typed
    selectAll();
}

void fpDateTime::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    m_presion = e->position().toPoint();
}

// A click selects the whole field, wherever it lands (a caret past the
// slots would drop what is typed); a drag keeps what it selected.
void fpDateTime::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    const bool arrastre = (e->position().toPoint() - m_presion).manhattanLength() >= QApplication::startDragDistance();
    if (e->button() == Qt::LeftButton && !(arrastre && hasSelectedText()))
        selectAll();
}

CalendarioFp* fpDateTime::AbrirCalendario()
{
    if (!TieneFecha())
        return nullptr;
    auto* calendario = new CalendarioFp(NombresDiasCortos, NombresMesesLargos, m_fecha, this);
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    connect(calendario, &CalendarioFp::Elegida, this, [this](const QDate& fecha) {
        SetFecha(fecha, m_hora.isValid() ? m_hora : QTime(0, 0));
        Q_EMIT ElegidaEnCalendario();
    });
    calendario->move(mapToGlobal(QPoint(0, height())));
    calendario->show();
    return calendario;
}

bool fpDateTime::event(QEvent* e)
{
    // A shortcut of the window is not taken while the text is refused: the key comes to the field, which refuses it.
    if (e->type() == QEvent::ShortcutOverride) {
        const bool atendido = QLineEdit::event(e);
        if (!e->isAccepted() && Plataforma::SalidaCampo::EsTeclaDeSalida(static_cast<QKeyEvent*>(e))
            && !MotivoSalida().isEmpty()) {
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

void fpDateTime::keyPressEvent(QKeyEvent* e)
{
    if (std::exchange(m_atajoRetenido, false)) {
        Plataforma::SalidaCampo::AceptarSalida(*this);
        e->accept();
        return;
    }
    // Alt+F4 is the window's, not the calendar's.
    const bool f4 = e->key() == Qt::Key_F4 && !(e->modifiers() & Qt::AltModifier);
    if (f4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
        AbrirCalendario();
        return;
    }
    // Nothing acts on a value the field does not hold.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !Plataforma::SalidaCampo::AceptarSalida(*this)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void fpDateTime::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (TomarTexto() || !isVisible() || !isEnabled()) {
        Plataforma::SalidaCampo::Aceptada(*this);
        Mostrar(false);
        return;
    }
    Plataforma::SalidaCampo::PuedeSalir(*this, e->reason());
}

QString fpDateTime::MotivoSalida() const
{
    const auto valor = Interpretar(text());
    return !valor || (valor->hora.isValid() && !Acepta(*valor)) ? MotivoRechazo() : QString();
}

bool fpDateTime::TomarTexto()
{
    const auto valor = Interpretar(text());
    if (!valor || (valor->hora.isValid() && !Acepta(*valor)))
        return false;
    if (Tomar(*valor))
        Q_EMIT ValorCambiado();
    return true;
}

QString fpDateTime::MotivoRechazo() const
{
    using namespace fpDateTimeInterno;
    const QString motivo = TieneFecha() ? QStringLiteral("Fecha incorrecta\r") : QStringLiteral("Hora incorrecta\r");
    const auto valor = Interpretar(text());
    if (valor && valor->hora.isValid() && TieneFecha())
        return motivo + QStringLiteral("Debe estar entre el ") + m_minimo.toString(Formatos::FormatoFecha)
               + QStringLiteral(" y el ") + m_maximo.toString(Formatos::FormatoFecha);
    return motivo + QStringLiteral("Debe ser del tipo ") + FormaEnPalabras(m_formato);
}

// The slots of the format are shown only while the field is being edited.
// Showing or hiding them is no change of the value: no textChanged then.
void fpDateTime::Mostrar(bool avisar)
{
    using namespace fpDateTimeInterno;
    const QSignalBlocker bloqueo(avisar ? nullptr : this);
    setInputMask(hasFocus() ? MascaraDe(m_formato) : QString());
    setText(Value());
}

#include "moc_fpDateTime.cpp"

#include "fpDateTime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

#include "CalendarioFp.h"
#include "Formatos.h"
#include "Mensajes.h"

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

// Eats the next mouse press on another widget: the click that would have
// left a field whose text was refused acts no further. Gone by the next
// turn of the event loop if no press comes.
class ComedorClic : public QObject {
public:
    explicit ComedorClic(QWidget* campo) : QObject(campo), m_campo(campo)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        const bool presion = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (!presion || !objeto->isWidgetType() || objeto == m_campo)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QWidget* m_campo;
};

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
        if (const auto valor = Interpretar(texto); valor && (!valor->hora.isValid() || Acepta(*valor)))
            Tomar(*valor);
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

void fpDateTime::Tomar(const ValorFp& valor)
{
    m_fecha = valor.hora.isValid() && TieneFecha() ? valor.fecha : QDate();
    m_hora = valor.hora;
}

bool fpDateTime::SetFecha(const QDate& fecha, const QTime& hora)
{
    const ValorFp valor{fecha, TieneFecha() && fecha.isNull() ? QTime() : hora};
    if (valor.hora.isValid() && !Acepta(valor))
        return false;
    Tomar(valor);
    Mostrar();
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
        Mostrar();   // a refused text is still there, as typed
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
    });
    calendario->move(mapToGlobal(QPoint(0, height())));
    calendario->show();
    return calendario;
}

void fpDateTime::keyPressEvent(QKeyEvent* e)
{
    // Alt+F4 is the window's, not the calendar's.
    const bool f4 = e->key() == Qt::Key_F4 && !(e->modifiers() & Qt::AltModifier);
    if (f4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
        AbrirCalendario();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !TomarTexto()) {
        // Nothing acts on a value the field does not hold.
        e->accept();
        Plataforma::MostrarMensaje(MotivoRechazo());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void fpDateTime::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (TomarTexto() || !isVisible() || !isEnabled()) {
        Mostrar();
        return;
    }
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        Rechazar(e->reason());
        break;
    default:
        break;   // another window, a menu or the calendar: checked when the focus moves on in this one
    }
}

bool fpDateTime::TomarTexto()
{
    const auto valor = Interpretar(text());
    if (!valor || (valor->hora.isValid() && !Acepta(*valor)))
        return false;
    Tomar(*valor);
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

void fpDateTime::Rechazar(Qt::FocusReason razon)
{
    // Back to the field before the box, so that the box gives the focus back to it.
    setFocus(Qt::OtherFocusReason);
    Plataforma::MostrarMensaje(MotivoRechazo());
    if (razon == Qt::MouseFocusReason)
        new fpDateTimeInterno::ComedorClic(this);
}

// The slots of the format are shown only while the field is being edited.
void fpDateTime::Mostrar()
{
    using namespace fpDateTimeInterno;
    setInputMask(hasFocus() ? MascaraDe(m_formato) : QString());
    setText(Value());
}

#include "moc_fpDateTime.cpp"

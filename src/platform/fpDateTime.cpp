#include "fpDateTime.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include "CalendarioFp.h"
#include "Formatos.h"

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
    Mostrar();
    setCursorPosition(0);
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
    if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)))
        AbrirCalendario();
    else
        QLineEdit::keyPressEvent(e);
}

void fpDateTime::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    Mostrar();
}

// The slots of the format are shown only while the field is being edited.
void fpDateTime::Mostrar()
{
    using namespace fpDateTimeInterno;
    setInputMask(hasFocus() ? MascaraDe(m_formato) : QString());
    setText(Value());
}

#include "moc_fpDateTime.cpp"

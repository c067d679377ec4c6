#include "TeclasVb.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextEdit>

#include "Cp1252.h"

namespace {
namespace TeclasVbInterno {

// The shift keys held when each key last went down, seen before any window.
class Seguidor : public QObject {
public:
    using QObject::QObject;
    QHash<int, Qt::KeyboardModifiers> AlPresionar;
    // The last key pressed while Ctrl was held, since Ctrl went down (0: none), and its shift keys.
    int ConCtrl = 0;
    Qt::KeyboardModifiers ModificadoresConCtrl;
    // When each key was last let go.
    QHash<int, quint64> Suelta;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            Suelta.insert(k->key(), k->timestamp());
        }
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat())
                AlPresionar.insert(k->key(), k->modifiers());
            if (k->key() == Qt::Key_Control) {
                if (!k->isAutoRepeat())
                    ConCtrl = 0;
            } else if (k->modifiers() & Qt::ControlModifier) {
                ConCtrl = k->key();
                ModificadoresConCtrl = k->modifiers();
            }
        }
        return false;
    }
};

QPointer<Seguidor>& Instancia()
{
    static QPointer<Seguidor> seguidor;
    return seguidor;
}

} // namespace TeclasVbInterno
} // namespace

namespace Plataforma {

void SeguirTeclas()
{
    QPointer<TeclasVbInterno::Seguidor>& s = TeclasVbInterno::Instancia();
    if (s || !QCoreApplication::instance())
        return;
    s = new TeclasVbInterno::Seguidor(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s);
}

int EstadoShiftVb(const QKeyEvent* tecla)
{
    Qt::KeyboardModifiers modificadores = tecla->modifiers();
    if (tecla->type() == QEvent::KeyPress) {
        SeguirTeclas();
    } else if (tecla->type() == QEvent::KeyRelease && tecla->key() != Qt::Key_Shift && tecla->key() != Qt::Key_Control
               && tecla->key() != Qt::Key_Alt && tecla->key() != Qt::Key_Meta) {
        if (const TeclasVbInterno::Seguidor* s = TeclasVbInterno::Instancia())
            modificadores |= s->AlPresionar.value(tecla->key());
    }
    return EstadoShiftVb(modificadores);
}

int CodigoTeclaVb(int teclaQt)
{
    if ((teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) || (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9))
        return teclaQt;   // Qt uses the same codes for these
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F12)
        return Tecla::F1 + (teclaQt - Qt::Key_F1);
    switch (teclaQt) {
    case Qt::Key_Backspace: return Tecla::Retroceso;
    case Qt::Key_Tab: case Qt::Key_Backtab: return Tecla::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return Tecla::Enter;
    case Qt::Key_Shift: return Tecla::Shift;
    case Qt::Key_Control: return Tecla::Control;
    case Qt::Key_Alt: return Tecla::Alt;
    case Qt::Key_Escape: return Tecla::Escape;
    case Qt::Key_Space: return Tecla::Espacio;
    case Qt::Key_PageUp: return Tecla::RePag;
    case Qt::Key_PageDown: return Tecla::AvPag;
    case Qt::Key_End: return Tecla::Fin;
    case Qt::Key_Home: return Tecla::Inicio;
    case Qt::Key_Left: return Tecla::Izquierda;
    case Qt::Key_Up: return Tecla::Arriba;
    case Qt::Key_Right: return Tecla::Derecha;
    case Qt::Key_Down: return Tecla::Abajo;
    case Qt::Key_Insert: return Tecla::Insertar;
    case Qt::Key_Delete: return Tecla::Suprimir;
    }
    return 0;
}

int EstadoShiftVb(Qt::KeyboardModifiers modificadores)
{
    return (modificadores & Qt::ShiftModifier ? 1 : 0) | (modificadores & Qt::ControlModifier ? 2 : 0) |
           (modificadores & Qt::AltModifier ? 4 : 0);
}

int BotonRatonVb(Qt::MouseButtons botones)
{
    return (botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) |
           (botones & Qt::MiddleButton ? 4 : 0);
}

int CodigoAnsiVb(const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    // Delete types no character (Qt gives it the DEL control code).
    if (texto.front() == QChar(0x7f))
        return 0;
    const QByteArray ansi = ACp1252(texto.left(1));
    return ansi.isEmpty() ? 0 : static_cast<unsigned char>(ansi[0]);
}

int CodigoAnsiVb(const QKeyEvent* tecla)
{
    const Qt::KeyboardModifiers m = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (m == Qt::AltModifier)
        return 0;
    if (m == Qt::ControlModifier && tecla->key() >= Qt::Key_A && tecla->key() <= Qt::Key_Z)
        return tecla->key() - Qt::Key_A + 1;
    return CodigoAnsiVb(tecla->text());
}

QString CaracterAnsiVb(int codigo)
{
    const char c = char(codigo);
    return DeCp1252(&c, 1);
}

bool EditaTexto(const QWidget* control)
{
    if (!control || !control->isEnabled())
        return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
    if (const auto* linea = qobject_cast<const QLineEdit*>(control))
        return !linea->isReadOnly();
    if (const auto* giro = qobject_cast<const QAbstractSpinBox*>(control))
        return !giro->isReadOnly();
    if (const auto* texto = qobject_cast<const QTextEdit*>(control))
        return !texto->isReadOnly();
    if (const auto* plano = qobject_cast<const QPlainTextEdit*>(control))
        return !plano->isReadOnly();
    return false;
}

bool EsRepeticion(const QKeyEvent* tecla)
{
    if (tecla->isAutoRepeat())
        return true;
    const TeclasVbInterno::Seguidor* s = TeclasVbInterno::Instancia();
    return s && tecla->type() == QEvent::KeyPress && tecla->timestamp() != 0
        && s->Suelta.value(tecla->key(), 0) == tecla->timestamp();
}

bool CtrlSoltadoTrasTeclaDelCampo(const QWidget* control)
{
    const TeclasVbInterno::Seguidor* s = TeclasVbInterno::Instancia();
    return s && s->ConCtrl && EsTeclaDelCampo(control, CodigoTeclaVb(s->ConCtrl), EstadoShiftVb(s->ModificadoresConCtrl));
}

bool EsTeclaDelCampo(const QWidget* control, int codigo, int shift)
{
    if (!EditaTexto(control))
        return false;
    constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
    if (shift & kAlt)
        return false;
    switch (codigo) {
    case Tecla::Inicio:
    case Tecla::Fin:
    case Tecla::Izquierda:
    case Tecla::Derecha:
    case Tecla::Suprimir:
    case Tecla::Retroceso:
        return true;
    case Tecla::Insertar:
        return shift == kCtrl || shift == kShift;
    case 'A': case 'C': case 'V': case 'X': case 'Z': case 'Y':
        return shift == kCtrl || (codigo == 'Z' && shift == (kCtrl | kShift));
    }
    return false;
}

} // namespace Plataforma

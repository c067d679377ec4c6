#include "SalidaCampo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

#include "Mensajes.h"

namespace {
namespace SalidaCampoInterno {

const char* const kTextoRechazado = "zolmTextoRechazado";
const char* const kRechazoPendiente = "zolmRechazoPendiente";
const char* const kGuardaAlSalir = "zolmGuardaAlSalir";

// Keeps a click from acting while a field refuses to be left: the click whose
// press took the focus from the field, and a click on a control that takes no
// focus (a tool button, a picture) while the field has it.
class Guardia : public QObject {
public:
    static Guardia& Instancia()
    {
        static QPointer<Guardia> guardia;
        if (!guardia) {
            guardia = new Guardia(qApp);
            qApp->installEventFilter(guardia);
        }
        return *guardia;
    }

    // The press under way (it already moved the focus) goes no further, nor its release.
    void TragarClicEnCurso()
    {
        m_tragarPresion = true;
        QTimer::singleShot(0, this, [this] { m_tragarPresion = false; });
    }

    // A press is moving the focus: its target has not seen it yet.
    bool ClicMoviendoElFoco() const { return m_focoPorClic; }

    // A box shown while a button's letter moves the focus to it: that
    // letter acts no further, as a click whose release the box took.
    void CajaMostrada()
    {
        if (m_atajoEnCurso)
            m_atajoTragado = true;
    }

    // The field takes the focus back while it is still moving away: the
    // control it was going to has not been told it got it, so it is not
    // told it lost it either.
    void Retener(QLineEdit* linea)
    {
        QWidget* destino = QApplication::focusWidget();
        m_sinSalida = destino != linea ? destino : nullptr;
        linea->setFocus(Qt::OtherFocusReason);
        m_sinSalida = nullptr;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusOut:
            if (m_sinSalida && objeto == m_sinSalida)
                return true;
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason && !m_focoPorClic) {
                m_focoPorClic = true;
                QTimer::singleShot(0, this, [this] { m_focoPorClic = false; });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_focoPorClic = false;
            if (m_tragarPresion) {
                m_tragarPresion = false;
                m_tragarSoltar = true;
                return true;
            }
            m_tragarSoltar = false;
            if (e->spontaneous() && objeto->isWidgetType() && SinFoco(static_cast<QWidget*>(objeto))) {
                m_tragarSoltar = true;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_tragarSoltar) {
                m_tragarSoltar = false;
                return true;
            }
            break;
        case QEvent::Shortcut:
            if (auto* boton = qobject_cast<QAbstractButton*>(objeto);
                boton && !static_cast<QShortcutEvent*>(e)->isAmbiguous())
                return !DejarElCampo(boton);
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    // A field that checks or completes its text when the user leaves it.
    static bool EsCampo(const QWidget* w)
    {
        for (; w && !w->isWindow(); w = w->parentWidget())
            if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
                || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w))
                return true;
        return false;
    }

    // A button's letter pressed while a field of its window has the focus:
    // the focus goes to the button first, as a click takes it, so the
    // field's leave rule runs before the button acts. False when the button
    // must not act: the focus did not reach it (the field kept it) or the
    // rule showed a message. The window's cancel needs no field checked.
    bool DejarElCampo(QAbstractButton* boton)
    {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco == boton || boton->isAncestorOf(foco) || foco->window() != boton->window()
            || boton->focusPolicy() == Qt::NoFocus || !boton->isEnabled() || !boton->isVisible() || !EsCampo(foco)
            || Plataforma::SalidaCampo::EsCancelar(boton))
            return true;
        m_atajoEnCurso = true;
        m_atajoTragado = false;
        QPointer<QAbstractButton> vivo(boton);
        boton->setFocus(Qt::ShortcutFocusReason);
        m_atajoEnCurso = false;
        return vivo && QApplication::focusWidget() == vivo && !m_atajoTragado;
    }

    // A press on a control of the field's window that takes no focus, while
    // the field holds a text it refuses: refused as a leave.
    static bool SinFoco(QWidget* destino)
    {
        QWidget* foco = QApplication::focusWidget();
        auto* campo = dynamic_cast<Plataforma::CampoConSalida*>(foco);
        if (!campo || destino == foco || foco->isAncestorOf(destino) || destino->window() != foco->window()
            || Plataforma::SalidaCampo::EsCancelar(destino))
            return false;
        return !Plataforma::SalidaCampo::AceptarSalida(*campo);
    }

    bool m_tragarPresion = false;
    bool m_tragarSoltar = false;
    bool m_focoPorClic = false;
    bool m_atajoEnCurso = false;
    bool m_atajoTragado = false;
    QPointer<QWidget> m_sinSalida;
};

// The message once the event under way is done, the field back in the focus
// with its text selected; once for a text, a beep after.
void Rechazar(Plataforma::CampoConSalida& campo, const QString& motivo)
{
    QLineEdit* linea = campo.Campo();
    if (linea->property(kRechazoPendiente).toBool())
        return;
    linea->setProperty(kRechazoPendiente, true);
    QPointer<QLineEdit> viva(linea);
    QTimer::singleShot(0, linea, [viva, &campo, motivo] {
        viva->setProperty(kRechazoPendiente, false);
        if (!viva->isVisible() || !viva->isEnabled() || campo.MotivoSalida().isEmpty())
            return;
        if (!viva->hasFocus())
            viva->setFocus(Qt::OtherFocusReason);
        viva->selectAll();
        const bool yaDicho = viva->property(kTextoRechazado).toString() == viva->text();
        viva->setProperty(kTextoRechazado, viva->text());
        if (yaDicho)
            QApplication::beep();
        else
            Plataforma::MsgBox(motivo, vb::vbOKOnly | vb::vbExclamation, QStringLiteral("Atención"), viva->window());
    });
}

} // namespace SalidaCampoInterno
} // namespace

namespace Plataforma::SalidaCampo {

bool EsCancelar(const QWidget* control)
{
    const auto* boton = qobject_cast<const QAbstractButton*>(control);
    if (!boton || boton->property(SalidaCampoInterno::kGuardaAlSalir).toBool())
        return false;
    QString texto = QString(boton->text()).remove(u'&').trimmed();
    if (texto.isEmpty())
        texto = boton->toolTip().trimmed();
    return texto == QLatin1String("Volver") || texto == QLatin1String("Cancelar") || texto == QLatin1String("Cerrar");
}

void GuardaAlSalir(QAbstractButton* boton) { boton->setProperty(SalidaCampoInterno::kGuardaAlSalir, true); }

bool PuedeSalir(CampoConSalida& campo, int razon)
{
    using namespace SalidaCampoInterno;
    Guardia::Instancia();
    // Another window, a menu or a message take the focus for a while: the field is checked when it moves on in this one.
    const bool delUsuario = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason
                            || razon == Qt::ShortcutFocusReason || razon == Qt::OtherFocusReason;
    QLineEdit* linea = campo.Campo();
    if (!delUsuario || !linea->window()->isVisible() || EsCancelar(QApplication::focusWidget()))
        return true;
    const QString motivo = campo.MotivoSalida();
    if (motivo.isEmpty())
        return true;
    if (razon == Qt::MouseFocusReason)
        Guardia::Instancia().TragarClicEnCurso();
    // Back at once, while the focus is still moving: the control it was going to never takes it.
    Guardia::Instancia().Retener(linea);
    Rechazar(campo, motivo);
    return false;
}

bool EsTeclaDeSalida(const QKeyEvent* e)
{
    const int tecla = e->key();
    if (tecla == Qt::Key_Escape || tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt
        || tecla == Qt::Key_Meta || tecla == Qt::Key_AltGr || tecla == Qt::Key_unknown)
        return false;
    if (tecla == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier))
        return false;
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter || (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F35)
        || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool AceptarSalida(CampoConSalida& campo)
{
    SalidaCampoInterno::Guardia::Instancia();
    const QString motivo = campo.MotivoSalida();
    if (motivo.isEmpty())
        return true;
    SalidaCampoInterno::Rechazar(campo, motivo);
    return false;
}

void Aceptada(CampoConSalida& campo) { campo.Campo()->setProperty(SalidaCampoInterno::kTextoRechazado, QVariant()); }

void Vigilar() { SalidaCampoInterno::Guardia::Instancia(); }

bool ClicMoviendoElFoco() { return SalidaCampoInterno::Guardia::Instancia().ClicMoviendoElFoco(); }

void TragarClicEnCurso() { SalidaCampoInterno::Guardia::Instancia().TragarClicEnCurso(); }

void CajaMostrada() { SalidaCampoInterno::Guardia::Instancia().CajaMostrada(); }

} // namespace Plataforma::SalidaCampo

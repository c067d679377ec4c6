// The click that leaves a combo, in every registered window as its callers
// open it on the demo database: with the focus clicked into each combo (one
// that takes text emptied by the user, as a user clears a filter), the
// click on a button of the window that takes the focus from it reaches the
// button at once: its release finds the button pressed, so it clicks it.
// The click is taken there, before the button acts, so nothing is run.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "platform/Mensajes.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/Ventana.h"

namespace {
namespace tst_ClicEnCadaVentanaInterno {

// The combos a user can click into, in the window's order.
QList<QComboBox*> Combos(const Ventana* v)
{
    QList<QComboBox*> combos;
    for (QComboBox* c : v->findChildren<QComboBox*>())
        if (c->isVisible() && c->window() == v && c->isEnabled() && (c->focusPolicy() & Qt::ClickFocus))
            combos << c;
    return combos;
}

// The combo clicked into as a user does (a closed list's popup shut again by
// Escape), its text cleared where it takes text. False when the focus did
// not go there.
bool EntrarYVaciar(QComboBox* c)
{
    if (!Usuario::Clic(c->isEditable() ? static_cast<QWidget*>(c->lineEdit()) : c))
        return false;
    if (c->view()->isVisible() && !Usuario::Tecla(QKeySequence(Qt::Key_Escape)))
        return false;
    QWidget* foco = QApplication::focusWidget();
    if (foco != c && !c->isAncestorOf(foco))
        return false;
    if (c->isEditable() && !c->lineEdit()->isReadOnly())
        return Usuario::Tecla(QKeySequence(QKeySequence::SelectAll)) && Usuario::Tecla(QKeySequence(Qt::Key_Backspace));
    return true;
}

// The button clicked after each combo: the window's cancel, or else its
// first push button in sight and enabled.
QPushButton* Boton(const Ventana* v)
{
    if (QPushButton* cancelar = v->BotonCancelar())
        return cancelar;
    for (QPushButton* b : v->findChildren<QPushButton*>())
        if (b->isVisible() && b->window() == v && b->isEnabled())
            return b;
    return nullptr;
}

// Takes the button's release before it acts: a release that finds the
// button pressed is a click that reached it; the button is let up again.
class ClicTomado : public QObject {
public:
    int Llegados = 0, Perdidos = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonRelease)
            return false;
        auto* boton = static_cast<QAbstractButton*>(objeto);
        ++(boton->isDown() ? Llegados : Perdidos);
        boton->setDown(false);
        return true;
    }
};

} // namespace tst_ClicEnCadaVentanaInterno
} // namespace

class PruebaClicEnCadaVentana : public PruebaConPrograma {
    Q_OBJECT
    int m_combos = 0;

private Q_SLOTS:
    void cleanupTestCase()
    {
        qInfo("%d combos left by a click", m_combos);
        m_sesion.reset();
    }

    void elClicQueDejaUnComboLlega_data() { VentanasDelRegistro::Clases(); }
    void elClicQueDejaUnComboLlega()
    {
        namespace I = tst_ClicEnCadaVentanaInterno;
        QFETCH(QString, clase);
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        QVERIFY2(v, qPrintable(falta));
        QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
        QVERIFY(Usuario::Mostrar(v.get()));
        const QList<QComboBox*> combos = I::Combos(v.get());
        QPointer<QPushButton> boton = I::Boton(v.get());
        if (combos.isEmpty() || !boton)
            QSKIP("No combo, or no button to click after it");
        QStringList fallas;
        for (const QPointer<QComboBox> combo : combos) {
            if (!combo || !v->isVisible() || !boton || !boton->isVisible() || !boton->isEnabled())
                break;
            Pruebas::TomarTextosMostrados();
            if (!I::EntrarYVaciar(combo))
                continue;
            ++m_combos;
            I::ClicTomado tomado;
            boton->installEventFilter(&tomado);
            const bool pulsado = Usuario::Pulsar(boton);
            if (boton)
                boton->removeEventFilter(&tomado);
            // Leaving it may say what it lacks; the click is given all the same.
            const QString mostrados = Pruebas::TomarTextosMostrados().join(u'|');
            if (!pulsado || tomado.Llegados != 1 || tomado.Perdidos != 0)
                fallas << QStringLiteral("%1: the click on %2 that left it was lost (%3 reached, %4 came before its press); shown: %5")
                              .arg(combo->objectName(), boton ? boton->objectName() : QString())
                              .arg(tomado.Llegados)
                              .arg(tomado.Perdidos)
                              .arg(mostrados);
            if (boton && boton->isDown())
                fallas << combo->objectName() + QStringLiteral(": ") + boton->objectName() + QStringLiteral(" stays drawn pressed");
            Plataforma::GanchoMensajes::Limpiar();
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
        v->close();
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaClicEnCadaVentana, 4)
#include "tst_ClicEnCadaVentana.moc"

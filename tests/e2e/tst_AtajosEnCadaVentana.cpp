// The keys of every registered window as a user presses them, in the running
// program on the demo database: a command's key (an action's shortcut, a
// button's letter with Alt, a key of the window's own table) reaches its
// command wherever the user clicked the focus in the window (a grid, a
// combo, a field, a check box), and no other control's letter answers it
// too (a field's leave rule may stop a button's letter with the message it
// gives when left for the button); keys a control does not use (Delete,
// Insert, an unbound Ctrl and a letter) store nothing and add or take no row
// of any list. In a text, date or number field its own editing keys come
// first: Ctrl+A selects its whole text and opens nothing. The season
// simulation's grid keeps its search and rows on Delete; Escape never
// presses a button that closes something else than the window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTreeView>

#include "ModalReal.h"
#include "FormasDeTerminar.h"
#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "platform/CampoNumerico.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "services/creation/frmServiciosSimulacion.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_AtajosEnCadaVentanaInterno {

// A key of the window and what it reaches: a button or an action (its
// shortcut event), or a command of the window's own table.
struct Atajo {
    QKeySequence Tecla;
    QString Nombre;
    QPointer<QObject> Destino;
    QString Comando;
    QList<const QWidget*> Salvo;
};

bool EnLaVentana(const QWidget* w, const QWidget* ventana) { return w && w->isVisible() && w->window() == ventana; }

// The keys the window answers now.
QList<Atajo> AtajosDe(Ventana* v)
{
    QList<Atajo> atajos;
    for (QAction* a : v->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || !a->isEnabled() || !a->isVisible())
            continue;
        const QList<QObject*> donde = a->associatedObjects();
        if (std::any_of(donde.cbegin(), donde.cend(),
                        [v](QObject* o) { return o->isWidgetType() && EnLaVentana(static_cast<QWidget*>(o), v); }))
            atajos.append({a->shortcut(), a->objectName() + QStringLiteral(" \"") + a->text() + u'"', a, {}, {}});
    }
    for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
        const QKeySequence letra = QKeySequence::mnemonic(b->text());
        if (!letra.isEmpty() && b->isEnabled() && EnLaVentana(b, v))
            atajos.append({letra, b->objectName() + QStringLiteral(" \"") + b->text() + u'"', b, {}, {}});
    }
    for (const Ventana::Atajo& a : v->Atajos())
        atajos.append({a.Tecla, a.Comando, nullptr, a.Comando, a.Salvo});
    return atajos;
}

// Letters that more than one control in sight answers (buttons, the labels of fields).
QStringList Repetidas(Ventana* v)
{
    QMap<QString, QStringList> letras;
    for (QAbstractButton* b : v->findChildren<QAbstractButton*>())
        if (const QKeySequence letra = QKeySequence::mnemonic(b->text()); !letra.isEmpty() && b->isEnabled() && EnLaVentana(b, v))
            letras[letra.toString()] << b->text();
    for (QLabel* l : v->findChildren<QLabel*>())
        if (const QKeySequence letra = QKeySequence::mnemonic(l->text()); !letra.isEmpty() && l->buddy() && EnLaVentana(l, v))
            letras[letra.toString()] << l->text();
    for (QGroupBox* g : v->findChildren<QGroupBox*>())
        if (const QKeySequence letra = QKeySequence::mnemonic(g->title()); !letra.isEmpty() && g->isEnabled() && EnLaVentana(g, v))
            letras[letra.toString()] << g->title();
    for (QTabBar* t : v->findChildren<QTabBar*>())
        for (int i = 0; EnLaVentana(t, v) && i < t->count(); ++i)
            if (const QKeySequence letra = QKeySequence::mnemonic(t->tabText(i)); !letra.isEmpty() && t->isTabEnabled(i))
                letras[letra.toString()] << t->tabText(i);
    QStringList repetidas;
    for (auto it = letras.cbegin(); it != letras.cend(); ++it)
        if (it.value().size() > 1)
            repetidas << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return repetidas;
}

// The shortcut events a key sends to the buttons and actions of a press,
// taken before they act: what the key reaches, and nothing is run.
class Espia : public QObject {
public:
    QStringList Alcanzados, Ambiguos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Shortcut)
            return false;
        (static_cast<QShortcutEvent*>(evento)->isAmbiguous() ? Ambiguos : Alcanzados) << objeto->objectName();
        return true;
    }
};

// The rows each list of the window holds and shows.
QStringList Filas(const Ventana* v)
{
    QStringList filas;
    for (const vaSpread* g : v->findChildren<vaSpread*>()) {
        int vistas = 0;
        for (int f = 1; f <= g->MaxRows(); ++f)
            vistas += g->RowHidden(f) ? 0 : 1;
        filas << QStringLiteral("%1 %2/%3").arg(g->objectName()).arg(vistas).arg(g->MaxRows());
    }
    for (const GrillaDatos* g : v->findChildren<GrillaDatos*>())
        filas << QStringLiteral("%1 %2").arg(g->objectName()).arg(g->CantidadFilas());
    return filas;
}

QString Cambiadas(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues)
{
    QStringList tablas;
    for (auto it = despues.constBegin(); it != despues.constEnd(); ++it)
        if (antes.value(it.key()) != it.value())
            tablas << it.key();
    return tablas.join(QStringLiteral(", "));
}

bool Enfocable(const QWidget* w, const QWidget* ventana)
{
    return EnLaVentana(w, ventana) && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus);
}

// A few controls a user clicks into, one of each kind: a grid, a combo, a
// field and a check box in sight and enabled.
QList<QWidget*> Muestra(Ventana* v)
{
    QList<QWidget*> muestra;
    const auto primero = [&](auto lista, auto vale) {
        for (auto* w : lista)
            if (vale(w)) {
                muestra << w;
                return;
            }
    };
    primero(v->findChildren<vaSpread*>(), [v](vaSpread* g) { return Enfocable(g, v); });
    primero(v->findChildren<GrillaDatos*>(), [v](GrillaDatos* g) { return Enfocable(g->Vista(), v); });
    primero(v->findChildren<QComboBox*>(), [v](QComboBox* c) { return Enfocable(c, v); });
    primero(v->findChildren<QLineEdit*>(), [v](QLineEdit* e) {
        return Enfocable(e, v) && !qobject_cast<QComboBox*>(e->parentWidget()) && !e->isReadOnly();
    });
    primero(v->findChildren<QCheckBox*>(), [v](QCheckBox* c) { return Enfocable(c, v); });
    return muestra;
}

// The control clicked as a user clicks it to put the focus there (a grid on
// its first row in sight, a closed list's combo shut again by Escape).
// False when the click left the focus elsewhere.
bool Enfocar(QWidget* w)
{
    QWidget* destino = w;
    if (auto* g = qobject_cast<vaSpread*>(w)) {
        int col = 0, fila = 0;
        for (int c = 1; c <= g->MaxCols() && !col; ++c)
            col = g->ColHidden(c) ? 0 : c;
        for (int f = 1; f <= g->MaxRows() && !fila; ++f)
            fila = g->RowHidden(f) ? 0 : f;
        if (col && fila) {
            if (!Usuario::ClicCelda(g, col, fila))
                return false;
        } else if (!Usuario::Clic(g)) {
            return false;
        }
    } else if (auto* d = qobject_cast<GrillaDatos*>(w)) {
        destino = d->Vista();
        const QModelIndex primera = d->Vista()->model() ? d->Vista()->model()->index(0, 0) : QModelIndex();
        if (!Usuario::Clic(d->Vista()->viewport(), primera.isValid() ? d->Vista()->visualRect(primera).center() : QPoint()))
            return false;
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!Usuario::Clic(c->isEditable() ? static_cast<QWidget*>(c->lineEdit()) : c))
            return false;
        if (c->view()->isVisible() && !Usuario::Tecla(QKeySequence(Qt::Key_Escape)))
            return false;
    } else if (!Usuario::Clic(w)) {
        return false;
    }
    QWidget* foco = QApplication::focusWidget();
    return !QApplication::activeModalWidget() || QApplication::activeModalWidget() == w->window()
        ? foco && (foco == destino || destino->isAncestorOf(foco) || (w != destino && w->isAncestorOf(foco)))
        : false;
}

// A control the user types a text into: a text, date or number field or an
// editable combo, not read-only.
bool EsCampo(const QWidget* w)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
    const auto* linea = qobject_cast<const QLineEdit*>(w);
    return linea && !linea->isReadOnly();
}

// The keys a field edits its text with: in a field they are the field's,
// never a command of the window.
bool EditaElCampo(const QKeySequence& tecla)
{
    static const QList<QKeySequence> teclas = {
        QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
        QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y),
        QKeySequence(Qt::Key_Home),         QKeySequence(Qt::Key_End),          QKeySequence(Qt::Key_Delete),
        QKeySequence(Qt::Key_Backspace)};
    return teclas.contains(tecla);
}

// The fields whose window gives Ctrl+A a use of its own there: the list of
// the codes entered.
bool CtrlAEsSuAyuda(const QString& clase, const QString& campo)
{
    static const QSet<QString> ayudas = {QStringLiteral("frmRutasABM.txtRuta"),
                                         QStringLiteral("frmRecorridosABM.txtCodigoRecorrido"),
                                         QStringLiteral("frmServiciosVaciosL.txtCodigoRecorrido"),
                                         QStringLiteral("frmPlantillasEstadosABM.txtCodigo")};
    return ayudas.contains(clase + u'.' + campo);
}

// The text fields of the window a user can click into: in sight, enabled, not read-only.
QList<QWidget*> Campos(Ventana* v)
{
    QList<QWidget*> campos;
    for (QLineEdit* e : v->findChildren<QLineEdit*>())
        if (Enfocable(e, v) && !qobject_cast<QComboBox*>(e->parentWidget()) && EsCampo(e))
            campos << e;
    for (QComboBox* c : v->findChildren<QComboBox*>())
        if (Enfocable(c, v) && EsCampo(c))
            campos << c;
    return campos;
}

QLineEdit* LineaDe(QWidget* campo)
{
    auto* combo = qobject_cast<QComboBox*>(campo);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(campo);
}

// The windows in sight.
int VentanasVisibles()
{
    int visibles = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        visibles += w->isVisible() && w->isWindow() && !w->inherits("QMenu") ? 1 : 0;
    return visibles;
}

// A button's letter that a field's leave rule stopped with its message: the
// rule says the same when the field is left for the button as a click
// leaves it (the focus taken by the mouse; nothing is clicked).
bool ElCampoAvisaLoMismo(QWidget* control, QAbstractButton* boton, const QStringList& mostrados)
{
    Pruebas::TomarTextosMostrados();
    if (!Enfocar(control))
        return false;
    boton->setFocus(Qt::MouseFocusReason);
    Usuario::Asentar();
    return Pruebas::TextosMostrados() == mostrados;
}

// An unbound Ctrl and a letter: none of the window's keys, nor a text field's.
QKeySequence CtrlLibre(const QList<Atajo>& atajos)
{
    for (const char letra : {'J', 'Q', 'G', 'B'}) {
        const QKeySequence tecla(Qt::CTRL | Qt::Key(letra));
        if (std::none_of(atajos.cbegin(), atajos.cend(), [&tecla](const Atajo& a) { return a.Tecla == tecla; }))
            return tecla;
    }
    return {};
}

} // namespace tst_AtajosEnCadaVentanaInterno
} // namespace

class PruebaAtajosEnCadaVentana : public PruebaConPrograma {
    Q_OBJECT
    int m_ventanas = 0, m_controles = 0, m_teclas = 0;

private Q_SLOTS:
    void cleanupTestCase()
    {
        qInfo("%d windows, %d controls clicked, %d keys pressed", m_ventanas, m_controles, m_teclas);
        m_sesion.reset();
    }

    void cadaAtajoDondeEsteElFoco_data() { VentanasDelRegistro::Clases(); }
    void cadaAtajoDondeEsteElFoco()
    {
        namespace I = tst_AtajosEnCadaVentanaInterno;
        QFETCH(QString, clase);
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        QVERIFY2(v, qPrintable(falta));
        QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
        QVERIFY(Usuario::Mostrar(v.get()));
        Pruebas::TomarTextosMostrados();
        ++m_ventanas;
        QCOMPARE(I::Repetidas(v.get()).join(QStringLiteral("; ")), QString());

        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        QStringList fallas;
        QString comando;
        connect(v.get(), &Ventana::AtajoEjecutado, this, [&comando](const QString& c) { comando = c; });
        for (QWidget* control : I::Muestra(v.get())) {
            const QPointer<QWidget> c(control);
            if (!I::Enfocar(control) || !v->isVisible())
                continue;
            ++m_controles;
            const QString donde = control->objectName() + QStringLiteral(": ");
            const QList<I::Atajo> atajos = I::AtajosDe(v.get());
            for (const I::Atajo& a : atajos) {
                if (!c || !v->isVisible())
                    break;
                if (std::any_of(a.Salvo.cbegin(), a.Salvo.cend(), [&c](const QWidget* s) { return s == c || s->isAncestorOf(c); }))
                    continue;
                // A field's editing keys are its own (ctrlASeleccionaElTextoDeCadaCampo).
                if (I::EsCampo(c) && I::EditaElCampo(a.Tecla))
                    continue;
                // A command of the window's table runs (with the questions it asks answered "No").
                if (!a.Destino && !a.Comando.isEmpty()) {
                    if (!I::Enfocar(c))
                        continue;
                    for (int i = 0; i < 3; ++i)
                        Plataforma::GanchoMensajes::Responder(vb::vbNo);
                }
                // A letter from a field took the focus to its button: back to the control.
                if (QWidget* foco = QApplication::focusWidget(); (!foco || (foco != c && !c->isAncestorOf(foco))) && !I::Enfocar(c))
                    continue;
                I::Espia espia;
                if (a.Destino)
                    a.Destino->installEventFilter(&espia);
                comando.clear();
                ++m_teclas;
                const bool pulsada = Usuario::Tecla(a.Tecla);
                if (a.Destino)
                    a.Destino->removeEventFilter(&espia);
                const QString tecla = a.Tecla.toString() + QStringLiteral(" (") + a.Nombre + QStringLiteral(") ");
                if (!pulsada)
                    fallas << donde + tecla + QStringLiteral("could not be pressed");
                else if (!espia.Ambiguos.isEmpty())
                    fallas << donde + tecla + QStringLiteral("answers more than one control");
                else if (a.Destino ? espia.Alcanzados.size() != 1 : comando != a.Comando) {
                    // The field's leave rule may stop it with its message, as it stops a click.
                    const QStringList mostrados = Pruebas::TextosMostrados();
                    auto* boton = qobject_cast<QAbstractButton*>(a.Destino.data());
                    if (!boton || mostrados.isEmpty() || !c || !I::ElCampoAvisaLoMismo(c, boton, mostrados))
                        fallas << donde + tecla + QStringLiteral("did not reach it; shown: ") + mostrados.join(u'|');
                }
                Pruebas::TomarTextosMostrados();
            }
            // Keys the control does not use: nothing stored, no row added or taken.
            if (!c || !v->isVisible() || !I::Enfocar(c))
                continue;
            const QStringList filas = I::Filas(v.get());
            for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Insert), I::CtrlLibre(atajos)}) {
                if (tecla.isEmpty() || !c || !v->isVisible())
                    continue;
                for (int i = 0; i < 3; ++i)
                    Plataforma::GanchoMensajes::Responder(vb::vbNo);
                ++m_teclas;
                if (!Usuario::Tecla(tecla))
                    fallas << donde + tecla.toString() + QStringLiteral(" could not be pressed");
                Pruebas::TomarTextosMostrados();
            }
            if (!v->isVisible())
                fallas << donde + QStringLiteral("a key it does not use closed the window");
            else if (I::Filas(v.get()) != filas)
                fallas << donde + QStringLiteral("a key it does not use changed the lists' rows: ") + filas.join(u' ')
                              + QStringLiteral(" -> ") + I::Filas(v.get()).join(u' ');
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
        QCOMPARE(I::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
        v->close();
    }

    // Every text, date and number field of the window (an editable combo's
    // box too), clicked, its caret taken to the end and Ctrl+A pressed: the
    // field's whole text is selected and stays as it was, no window opens,
    // no message is shown and nothing is stored. (A field whose window gives
    // Ctrl+A a use of its own there opens that list instead.)
    void ctrlASeleccionaElTextoDeCadaCampo_data() { VentanasDelRegistro::Clases(); }
    void ctrlASeleccionaElTextoDeCadaCampo()
    {
        namespace I = tst_AtajosEnCadaVentanaInterno;
        QFETCH(QString, clase);
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
        QVERIFY2(v, qPrintable(falta));
        QVERIFY2(v->isVisible(), "its load refused it with its caller's data");
        QVERIFY(Usuario::Mostrar(v.get()));
        Pruebas::TomarTextosMostrados();
        const QMap<QString, QByteArray> antes = m_sesion->Servidor.Huellas();
        QString comando;
        connect(v.get(), &Ventana::AtajoEjecutado, this, [&comando](const QString& c) { comando = c; });
        const int ventanas = I::VentanasVisibles();
        QStringList fallas;
        int probados = 0;
        for (QWidget* campo : I::Campos(v.get())) {
            const QPointer<QWidget> c(campo);
            if (!v->isVisible())
                break;
            if (!c || !I::Enfocable(c, v.get()) || !I::Enfocar(c) || !v->isVisible())
                continue;
            QLineEdit* linea = I::LineaDe(c);
            const QString donde = c->objectName() + QStringLiteral(": ");
            Plataforma::GanchoModal::Limpiar();
            comando.clear();
            for (int i = 0; i < 3; ++i)
                Plataforma::GanchoMensajes::Responder(vb::vbNo);
            const QString texto = linea->text();
            ++probados;
            if (!Usuario::Tecla(QKeySequence(Qt::Key_End)) || !Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+A")))) {
                fallas << donde + QStringLiteral("the keys could not be pressed");
                continue;
            }
            const QStringList abiertas = Plataforma::GanchoModal::Abiertas();
            const QStringList mostrados = Pruebas::TomarTextosMostrados();
            if (I::CtrlAEsSuAyuda(clase, c->objectName())) {
                if (abiertas != QStringList{QStringLiteral("frmGrillaAyuda")})
                    fallas << donde + QStringLiteral("Ctrl+A did not open the list of codes: ") + abiertas.join(u' ');
                continue;
            }
            if (!comando.isEmpty())
                fallas << donde + QStringLiteral("Ctrl+A ran the window's command ") + comando;
            if (!abiertas.isEmpty() || I::VentanasVisibles() != ventanas)
                fallas << donde + QStringLiteral("Ctrl+A opened a window: ") + abiertas.join(u' ');
            if (!mostrados.isEmpty())
                fallas << donde + QStringLiteral("Ctrl+A showed: ") + mostrados.join(u'|');
            if (!c || !v->isVisible()) {
                fallas << donde + QStringLiteral("Ctrl+A closed the window");
                break;
            }
            if (linea->text() != texto)
                fallas << donde + QStringLiteral("Ctrl+A changed its text: \"%1\" -> \"%2\"").arg(texto, linea->text());
            // A field with a mask selects its slots as shown ("__/__/____").
            else if (const QString todo = linea->inputMask().isEmpty() ? texto : linea->displayText();
                     linea->selectedText() != todo || (linea->hasSelectedText() && linea->selectionStart() != 0))
                fallas << donde + QStringLiteral("Ctrl+A selected \"%1\" of \"%2\"").arg(linea->selectedText(), todo);
            if (QApplication::focusWidget() != linea && QApplication::focusWidget() != c)
                fallas << donde + QStringLiteral("Ctrl+A took the focus away");
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
        QCOMPARE(I::Cambiadas(antes, m_sesion->Servidor.Huellas()), QString());
        v->close();
        if (probados == 0)
            QSKIP("No text field in sight");
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaAtajosEnCadaVentana, 6)

class PruebaTeclasQueNoSeUsan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The season simulation of a week ahead, its grid clicked and the first letters
    // of a service typed: the search shows them and keeps the rows that
    // match; Delete and Insert, keys it does not use, leave both as they were.
    void laGrillaDeLaSimulacionGuardaSuBusqueda()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        frmServiciosSimulacion sim(menu);
        sim.Empresa = QStringLiteral("ZOL");
        QVERIFY(sim.Cargar());
        QVERIFY(Usuario::Mostrar(&sim));
        // A week past the days the demo has on sale.
        const QDate inicio = RelojSistema::Hoy().addDays(40);
        QVERIFY(Usuario::EscribirSobre(sim.C_FecFin, inicio.addDays(6).toString(QStringLiteral("ddMMyyyy"))));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(sim.C_FecIni, inicio.toString(QStringLiteral("ddMMyyyy"))));
        QVERIFY(Usuario::Tab());
        Pruebas::TomarTextosMostrados();
        QVERIFY(Usuario::Pulsar(sim.Command3D1));
        vaSpread* g = sim.GR_SimSer;
        QVERIFY2(g->MaxRows() > 1, qPrintable("the demo simulates no week of ZOL: " + Pruebas::TomarTextosMostrados().join(u'|')));
        const QString primera = g->GetText(1, 1).trimmed();
        QVERIFY2(primera.size() >= 2, qPrintable("the first simulated row's search column reads '" + primera + "'"));
        const QString letras = primera.left(2);
        int coinciden = 0;
        for (int f = 1; f <= g->MaxRows(); ++f)
            coinciden += g->GetText(1, f).trimmed().startsWith(letras, Qt::CaseInsensitive) ? 1 : 0;
        const auto vistas = [g] {
            QList<int> filas;
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (!g->RowHidden(f))
                    filas << f;
            return filas;
        };
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::Teclear(letras));
        QCOMPARE(sim.lblBusqueda->text(), letras);
        const QList<int> buscadas = vistas();
        QCOMPARE(buscadas.size(), coinciden);
        const int filas = g->MaxRows();
        for (const char* tecla : {"Del", "Ins"}) {
            QVERIFY(Usuario::Tecla(QKeySequence(QString::fromLatin1(tecla))));
            QCOMPARE(sim.lblBusqueda->text(), letras);
            QCOMPARE(vistas(), buscadas);
            QCOMPARE(g->MaxRows(), filas);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        sim.close();
    }
};
ZOLM_PRUEBA(PruebaTeclasQueNoSeUsan)

class PruebaEscapeNoCierraOtraCosa : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    // A button that closes something else than the window (a trip, the guard
    // shifts, a cash box's sales) is never what Escape presses, with the
    // focus where the window puts it and on the button itself.
    void escapeNoPulsaElCierreDeOtraCosa_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("boton");
        QTest::newRow("cierre de vuelta") << "frmReintegrosCierreVuelta" << "cmdCerrarVuelta";
        QTest::newRow("vales del servicio") << "frmReintegrosServicio" << "cmdCierreVuelta";
        QTest::newRow("guardias") << "frmGuardias" << "cmdCierreGuardias";
        QTest::newRow("rendición de ventas") << "frmPEVMRendicionVentas" << "cmdRendirCierre";
    }
    void escapeNoPulsaElCierreDeOtraCosa()
    {
        QFETCH(QString, clase);
        QFETCH(QString, boton);
        // With the focus at load, then reached by Shift+Tab and by Tab from
        // there (a grid keeps Tab once it has the focus), as a user reaches
        // the button without pressing it.
        enum Foco { AlCargar, PorTabAtras, PorTab };
        bool alcanzado = false, activo = true;
        for (const Foco foco : {AlCargar, PorTabAtras, PorTab}) {
            if (foco == PorTab && alcanzado)
                break;
            QString falta;
            std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta);
            QVERIFY2(v, qPrintable(falta));
            QVERIFY(Usuario::Mostrar(v.get()));
            auto* cierre = v->findChild<QPushButton*>(boton);
            QVERIFY(cierre);
            QVERIFY(v->BotonCancelar() != cierre);
            int pulsado = 0;
            connect(cierre, &QPushButton::clicked, v.get(), [&pulsado] { ++pulsado; });
            if (foco != AlCargar) {
                activo = cierre->isVisible() && cierre->isEnabled();
                if (!activo)
                    break;
                for (int i = 0; i < 40 && QApplication::focusWidget() != cierre && v->isVisible(); ++i)
                    QVERIFY(foco == PorTab ? Usuario::Tab() : Usuario::TabAtras());
                if (QApplication::focusWidget() != cierre) {
                    v->close();
                    continue;
                }
                alcanzado = true;
            }
            Pruebas::TomarTextosMostrados();
            Plataforma::GanchoModal::Limpiar();
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            QVERIFY2(pulsado == 0, qPrintable(foco == AlCargar ? QStringLiteral("with the focus at load")
                                                               : QStringLiteral("with the focus on it")));
            QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList());
            v->close();
        }
        QVERIFY2(alcanzado || !activo, "neither Tab nor Shift+Tab reaches the button");
    }
};
ZOLM_PRUEBA(PruebaEscapeNoCierraOtraCosa)

namespace {
namespace tst_AtajosEnCadaVentanaInterno {

// The message box shown now (a real one, not the tests' hook), or null.
QMessageBox* CajaMostrada()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible())
            return caja;
    return nullptr;
}

// A field of the window that refuses a text as typed: its first field in
// sight that holds a number past its bounds or a date that does not exist.
QLineEdit* CampoQueRehusa(Ventana* v, QString* texto)
{
    for (QLineEdit* linea : v->findChildren<QLineEdit*>()) {
        if (!linea->isVisibleTo(v) || !linea->isEnabled() || linea->isReadOnly())
            continue;
        // Past any bound a number field gives; as a date or an hour, day 99 of month 99, 99:99.
        *texto = QStringLiteral("99999999");
        if (auto* numero = qobject_cast<CampoNumerico*>(linea); numero && !numero->DentroDelRango(*texto))
            return linea;
        if (qobject_cast<fpDateTime*>(linea))
            return linea;
    }
    return nullptr;
}

// Whether the window, once shown, has a cancel for Escape to press.
bool TieneCancelar(const Ventana* v)
{
    const QList<QPushButton*> botones = v->findChildren<QPushButton*>();
    return std::any_of(botones.cbegin(), botones.cend(), [v](const QPushButton* b) {
        return b->isVisibleTo(v) && b->isEnabled() && Plataforma::SalidaCampo::EsCancelar(b);
    });
}

} // namespace tst_AtajosEnCadaVentanaInterno
} // namespace

class PruebaEscapeTrasUnRechazo : public PruebaConPrograma {
    Q_OBJECT

    // The window shown modally over the main window, as its caller shows it.
    // Inside its show `entrar` does what brings a message (a text the field
    // refuses, left; a number the window turns down); the message, a real
    // box over the window, is answered with Return, and then one Escape must
    // end the window. Empty, or what went wrong; `visto` is the message.
    QString EscapeTrasElMensaje(Ventana* v, const std::function<bool()>& entrar, QString* visto)
    {
        namespace I = tst_AtajosEnCadaVentanaInterno;
        if (!Usuario::Mostrar(m_menu))
            return QStringLiteral("the main window is not shown");
        QString falla, fallaCaja, paso;
        const bool volvio = ModalReal::Mostrar(v, [&] {
            if (!Usuario::Mostrar(v)) {
                paso = QStringLiteral("the window does not show");
                return;
            }
            Plataforma::GanchoMensajes::Activar(false);
            ModalReal::DentroDeSuEspera(v, [] { return I::CajaMostrada(); }, [&](QWidget* caja) {
                *visto = static_cast<QMessageBox*>(caja)->text();
                if (!Usuario::Mostrar(caja) || !Usuario::Tecla(QKeySequence(Qt::Key_Return)))
                    paso = QStringLiteral("Return does not reach the message");
            }, &fallaCaja);
            const bool entro = entrar();
            for (int i = 0; i < 200 && visto->isEmpty() && entro; ++i)
                Usuario::Asentar();
            Plataforma::GanchoMensajes::Activar(true);
            if (visto->isEmpty()) {
                if (paso.isEmpty())
                    paso = entro ? QStringLiteral("no message") : QStringLiteral("the field takes the text");
            } else if (paso.isEmpty()) {
                if (I::CajaMostrada())
                    paso = QStringLiteral("the message stays after Return");
                else if (!Usuario::Tecla(QKeySequence(Qt::Key_Escape)))
                    paso = QStringLiteral("Escape cannot be pressed");
                else if (v->isVisible())
                    paso = QStringLiteral("the first Escape after the message leaves the window open");
            }
            if (v->isVisible())
                (void)Usuario::CajaDeCierre(v);
        }, &falla);
        Plataforma::GanchoMensajes::Activar(true);
        if (!paso.isEmpty())
            return paso;
        if (!volvio)
            return falla;
        return fallaCaja;
    }

private Q_SLOTS:
    // Every window with a field that refuses a text as typed (a number past
    // its bounds, a date that does not exist): typed, left by Tab and, in a
    // window opened afresh, by Return, refused with a message; the message
    // answered, the first Escape ends the window. (A field last in its
    // window's Tab order is not left by Tab: there Return alone; a window
    // whose own leave handling takes or clears the text is passed over.)
    void elPrimerEscapeTrasElMensajeLaCancela_data() { VentanasDelRegistro::Clases(); }
    void elPrimerEscapeTrasElMensajeLaCancela()
    {
        namespace I = tst_AtajosEnCadaVentanaInterno;
        QFETCH(QString, clase);
        if (FormasDeTerminar::GuardaEscape(clase))
            QSKIP("Escape has its own use in this window");
        int rehusados = 0;
        for (const Qt::Key salida : {Qt::Key_Tab, Qt::Key_Return}) {
            std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), m_menu);
            QVERIFY(v);
            QCOMPARE(VentanasDelRegistro::ComoLoAbreSuLlamador(v.get(), m_sesion->Servidor), QString());
            v->Design();
            if (!v->Cargar())
                QSKIP("Its load refuses to open without its caller's data");
            QString texto;
            QLineEdit* linea = I::CampoQueRehusa(v.get(), &texto);
            if (!linea)
                QSKIP("No field in sight refuses a text");
            if (!I::TieneCancelar(v.get()))
                QSKIP("No Volver, Cancelar or Cerrar to answer Escape");
            QString visto;
            const QString paso = EscapeTrasElMensaje(v.get(), [&] {
                return Usuario::EscribirSobre(linea, texto) && Usuario::Tecla(QKeySequence(salida))
                    && !dynamic_cast<Plataforma::CampoConSalida*>(linea)->MotivoSalida().isEmpty();
            }, &visto);
            // The window's own leave handling may take or clear the text.
            if (paso == QLatin1String("the field takes the text") || (salida == Qt::Key_Tab && paso == QLatin1String("no message")))
                continue;
            ++rehusados;
            QVERIFY2(paso.isEmpty(), qPrintable(linea->objectName() + (salida == Qt::Key_Tab ? QStringLiteral(", Tab: ")
                                                                                               : QStringLiteral(", Return: "))
                                                + paso));
        }
        if (rehusados == 0)
            QSKIP("Its field takes the text, or its window clears it");
    }

    // The two ways the boarding door and the section closing answer a
    // number with a message, as the user meets them: a ticket boarded
    // already, typed and entered; a release time past its bound, left by a
    // click on a section of the grid.
    void trasElMensajeDeLaVentana_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::newRow("boleto ya embarcado") << "frmBoletosEmbarcados";
        QTest::newRow("liberar más de 72 horas") << "frmModelosInhabilitarParadas";
    }
    void trasElMensajeDeLaVentana()
    {
        QFETCH(QString, clase);
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), m_menu);
        QVERIFY(v);
        std::function<bool()> entrar;
        QString esperado;
        if (clase == QLatin1String("frmBoletosEmbarcados")) {
            // The service whose boarded list was saved, and a ticket of it.
            const QString id = m_sesion->Valor(QStringLiteral("SELECT min(ServicioId) FROM ServiciosEmbarcados"));
            const QString boleto = m_sesion->Valor(QStringLiteral(
                "SELECT min(Boleto) FROM BoletosEmbarcados WHERE ServicioId = %1 AND EsAbono = 0 AND Inexistente = 0").arg(id));
            QVERIFY2(id != QLatin1String("NULL") && boleto != QLatin1String("NULL"), "the demo has no saved boarded list with a ticket");
            v->Fijar("Empresa", QStringLiteral("ZOL"))
                .Fijar("Servicio", m_sesion->Valor(QStringLiteral("SELECT trim(Servicio) FROM Servicios WHERE ServicioId = %1").arg(id)))
                .Fijar("Fecha", m_sesion->Valor(QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = %1").arg(id)))
                .Fijar("Programa", 1);
            auto* campo = v->findChild<QLineEdit*>(QStringLiteral("fpBoleto"));
            QVERIFY(campo);
            esperado = QStringLiteral("El boleto ") + boleto + QStringLiteral(" ya fue embarcado");
            entrar = [campo, boleto] {
                return Usuario::EscribirSobre(campo, boleto) && Usuario::Tecla(QKeySequence(Qt::Key_Return));
            };
        } else {
            const QString modelo = m_sesion->Valor(QStringLiteral(
                "SELECT m.Modelo FROM Modelos m JOIN RecorridosParadas rp ON rp.Recorrido = m.Recorrido WHERE m.Empresa = 'ZOL' "
                "GROUP BY m.Modelo ORDER BY count(*) DESC, m.Modelo LIMIT 1"));
            QVERIFY2(!modelo.isEmpty(), "the demo has no model of Zolm with stops");
            v->Fijar("Empresa", QStringLiteral("ZOL")).Fijar("Servicio", modelo);
            auto* campo = v->findChild<QLineEdit*>(QStringLiteral("fpHorasAntes"));
            auto* grilla = v->findChild<vaSpread*>(QStringLiteral("grdParadas"));
            QVERIFY(campo && grilla);
            esperado = QStringLiteral("El valor no puede superar 72.");
            entrar = [campo, grilla] {
                return Usuario::EscribirSobre(campo, QStringLiteral("99999999")) && Usuario::ClicCelda(grilla, 2, 1);
            };
        }
        QVERIFY(v->Cargar());
        QString visto;
        const QString paso = EscapeTrasElMensaje(v.get(), entrar, &visto);
        QCOMPARE(visto, esperado);
        QVERIFY2(paso.isEmpty(), qPrintable(paso));
    }
};
ZOLM_PRUEBA_EN_PARTES(PruebaEscapeTrasUnRechazo, 4)
#include "tst_AtajosEnCadaVentana.moc"

// The input as a user gives it, in the running program on the demo database:
// a click right after a combo is left is never lost; the check boxes the
// board hands to its services diagram arrive ticked as they were, and stay
// two-state.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "Pruebas.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "platform/Modal.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/BarraLateral.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_EntradaDelUsuarioInterno {

// The window of a row, open and shown as its caller shows it.
std::unique_ptr<Ventana> Abrir(const QString& clase, QWidget* menu)
{
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), menu);
    if (!v)
        return v;
    v->Fijar("Empresa", QStringLiteral("ZOL"));
    v->Design();
    if (!Usuario::Mostrar(v.get()))
        return nullptr;
    return v;
}

// A link of the side bar clicked as a user clicks it: its group opened, then the link.
bool ClicEnlace(BarraLateral* barra, const QString& item)
{
    for (int g = 0; g < barra->CantidadGrupos(); ++g) {
        const int enlace = int(barra->Enlaces(g).indexOf(item));
        if (enlace < 0)
            continue;
        barra->setCurrentIndex(g);
        Usuario::Asentar();
        QListWidget* lista = barra->ListaGrupo(g);
        const QRect donde = lista->visualItemRect(lista->item(enlace));
        return Usuario::Clic(lista->viewport(), donde.center());
    }
    qWarning("no link %s", qPrintable(item));
    return false;
}

} // namespace tst_EntradaDelUsuarioInterno
} // namespace

class PruebaClicTrasElCombo : public QObject {
    Q_OBJECT
    std::unique_ptr<SesionPrograma> m_sesion;
    QPointer<frmMenuPrincipal> m_menu;

private Q_SLOTS:
    void initTestCase()
    {
        m_sesion = std::make_unique<SesionPrograma>();
        m_menu = m_sesion->Ingresar();
        QVERIFY(m_menu);
    }
    void cleanupTestCase() { m_sesion.reset(); }

    // The filters' combos check what they hold when they are left, and an
    // empty or unknown code is cleared there: the click that left the combo
    // reaches its button all the same, at once (the live viewer's first
    // "Buscar", the departure lists' buttons).
    void elPrimerClicLlega_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("boton");
        QTest::newRow("visor de controles de salida") << "frmControlesSalidaVisualizacion" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("controles de salida") << "frmControlesSalida" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("controles por área") << "frmControlesSalidaPorArea" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("controles de alcoholemia") << "frmControlesSalidaAlcGrilla" << "cboEmpresa" << "cmdBuscar";
        QTest::newRow("planificación") << "frmPlanificacion" << "cmbEmpresa" << "B_Buscar";
        QTest::newRow("servicios en venta") << "frmServiciosEnVenta" << "cmbEmpresa" << "B_Buscar";
        QTest::newRow("comentarios de boletos") << "frmParadasTranspComentBoletos" << "cmbEmpresaTransportista" << "cmdAlta";
    }
    void elPrimerClicLlega()
    {
        QFETCH(QString, clase);
        QFETCH(QString, combo);
        QFETCH(QString, boton);
        std::unique_ptr<Ventana> v = tst_EntradaDelUsuarioInterno::Abrir(clase, m_menu);
        QVERIFY(v);
        auto* cuadro = v->findChild<QComboBox*>(combo);
        auto* pulsado = v->findChild<QAbstractButton*>(boton);
        QVERIFY(cuadro && cuadro->isEditable());
        QVERIFY(pulsado);
        int clics = 0;
        connect(pulsado, &QAbstractButton::clicked, v.get(), [&clics] { ++clics; });
        // The combo emptied by the user, and left by the click on the button.
        QVERIFY(Usuario::Clic(cuadro->lineEdit()));
        QVERIFY(Usuario::Tecla(QKeySequence(QKeySequence::SelectAll)));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
        QCOMPARE(cuadro->currentText(), QString());
        QVERIFY(Usuario::Pulsar(pulsado));
        QCOMPARE(clics, 1);
        QVERIFY(!pulsado->isDown());
        v->close();
    }
};
ZOLM_PRUEBA(PruebaClicTrasElCombo)

class PruebaCasillasDeDosEstados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The board opened from the main window, a state filter ticked by a
    // click, and the services diagram opened from the side bar: each box
    // arrives as the board had it, and a click on a ticked one clears it.
    void elDiagramaDeServiciosLlegaComoElTablero()
    {
        namespace I = tst_EntradaDelUsuarioInterno;
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        const QStringList casillas = {"chkTodos", "chkActivos", "chkRefuerzos", "chkInactivos", "chkVaciosDeLinea", "chkFueraLinea"};
        QMap<QString, Qt::CheckState> enElTablero, enElDiagrama;
        QMap<QString, bool> tresEstados;
        Qt::CheckState trasUnClic = Qt::PartiallyChecked;
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmGrillaServicios", [&](QWidget* w) {
            abierto = true;
            for (const QString& c : casillas)
                if (auto* casilla = w->findChild<QCheckBox*>(c)) {
                    enElDiagrama[c] = casilla->checkState();
                    tresEstados[c] = casilla->isTristate();
                }
            auto* activos = w->findChild<QCheckBox*>(QStringLiteral("chkActivos"));
            if (Usuario::Mostrar(w) && activos && Usuario::Clic(activos))
                trasUnClic = activos->checkState();
        });
        Plataforma::GanchoModal::Guionar("frmServiciosEnVenta", [&](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            auto* empresa = w->findChild<QComboBox*>(QStringLiteral("cmbEmpresa"));
            QVERIFY(empresa && empresa->count() > 0);
            QVERIFY(Usuario::Elegir(empresa, empresa->itemText(0)));
            QVERIFY(Usuario::Tab());
            // The state switches are exclusive: "Activos" alone stays ticked.
            QVERIFY(Usuario::Clic(w->findChild<QCheckBox*>(QStringLiteral("chkActivos"))));
            for (const QString& c : casillas)
                enElTablero[c] = w->findChild<QCheckBox*>(c)->checkState();
            QVERIFY(I::ClicEnlace(w->findChild<BarraLateral*>(QStringLiteral("dxSideBar1")), QStringLiteral("dxItemDiagramaServicios")));
            w->close();
        });
        QVERIFY(Usuario::Pulsar(menu->cmdServiciosEnVenta));
        QVERIFY(abierto);
        QCOMPARE(enElTablero.value("chkActivos"), Qt::Checked);
        QCOMPARE(enElTablero.value("chkTodos"), Qt::Unchecked);
        QVERIFY(!enElDiagrama.isEmpty());
        for (auto it = enElDiagrama.cbegin(); it != enElDiagrama.cend(); ++it) {
            QVERIFY2(it.value() == enElTablero.value(it.key()), qPrintable(it.key()));
            QVERIFY2(!tresEstados.value(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(trasUnClic, Qt::Unchecked);
    }
};
ZOLM_PRUEBA(PruebaCasillasDeDosEstados)

#include "tst_EntradaDelUsuario.moc"

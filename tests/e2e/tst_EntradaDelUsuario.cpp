// The input as a user gives it, in the running program on the demo database:
// a click right after a combo is left is never lost.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "Pruebas.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "shell/frmMenuPrincipal.h"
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

#include "tst_EntradaDelUsuario.moc"

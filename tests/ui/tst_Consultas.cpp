/*
 * Checks the shared query functions against a scripted database connection: a test queues the
 * answer, calls the function, then compares its result and often the exact statement text sent.
 * The functions find the database through the program-wide application pointer, so an
 * AplicacionDePrueba must be alive during each call. An answer has to be queued before the call
 * that consumes it.
 */
#include "Pruebas.h"

#include "ui/NEEDED1.h"
#include "AplicacionGuionada.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED.h"

#include <QComboBox>

using Pruebas::ColumnaGuion;
using Pruebas::ConjuntoGuion;

// The scripted application object as the program's one.
struct AplicacionDePrueba : AplicacionGuionada {
    // The base class is complete by now, so the pointer refers to a finished object.
    AplicacionDePrueba() { NEEDED1::Aplicacion = &app; }
    // Cleared before the base class and its app are destroyed, so the pointer doesn't outlive
    // them.
    ~AplicacionDePrueba() { NEEDED1::Aplicacion = nullptr; }
};

class PruebaConsultasCompartidas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tiposDeServicioDelSegundoConjunto()
    {
        AplicacionDePrueba a;
        ConjuntoGuion sesion;
        sesion.columnas = {{"Error", Db::SqlTipo::INTEGER, 4}};
        sesion.filas = {{0}};
        // The second set of the same answer. Its values are texts, and the loader turns "12" into
        // the number 12 and "1" or "0" into true or false.
        ConjuntoGuion tipos;
        for (const char* c : {"Codigo", "TipoHojaRuta", "MuestraTransaccion", "TopePasesTipo", "TopePasesCantidad",
                              "TopeReservasTipo", "TopeReservasCantidad", "TipoReintegros", "TipoPasajerosInt"})
            tipos.columnas << ColumnaGuion{c, Db::SqlTipo::VARCHAR, 10};
        tipos.filas = {{"NO", "N", "1", "P", "12", "R", "40", "A", "N"},
                       {"IN", "I", "0", "N", "0", "N", "0", "B", "S"}};
        Pruebas::RespuestaGuion login;
        login.conjuntos = {sesion, tipos};
        a.odbc.Responder(login);
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal("{?=Call Login4 ('ANA', 'x', 'RET01', '3.48.00.02')}"), false));
        // Moves on to the second set, which CargarTiposServicio then reads from the open
        // statement; without this step it would still stand on the session row.
        QVERIFY(a.app.HayMasResultados());
        FuncionesVarias::CargarTiposServicio();
        const auto& t = FuncionesVarias::TiposServicio;
        // Two rows give three entries, because index 0 is a blank type and the rows start at 1.
        QCOMPARE(t.size(), 3);
        QVERIFY(t[0].Codigo.isEmpty());
        QCOMPARE(t[1].Codigo, QString("NO"));
        QVERIFY(t[1].MuestraTransaccion);
        QCOMPARE(t[1].TopePasesCantidad, 12);
        QCOMPARE(t[1].TopeReservasCantidad, 40);
        QCOMPARE(t[2].Codigo, QString("IN"));
        QVERIFY(!t[2].MuestraTransaccion);
        QCOMPARE(t[2].TipoPasajerosInt, QString("S"));
        // The statement stays open for the login's last HayMasResultados.
        QVERIFY(!a.app.HayMasResultados());
    }

    void esInternacional_data()
    {
        QTest::addColumn<int>("paises");
        QTest::addColumn<bool>("internacional");
        QTest::newRow("un pais") << 1 << false;
        QTest::newRow("dos paises") << 2 << true;
        // Zero countries counts as not international; the answer turns true from two on.
        QTest::newRow("sin recorrido") << 0 << false;
    }
    void esInternacional()
    {
        QFETCH(int, paises);
        QFETCH(bool, internacional);
        AplicacionDePrueba a;
        a.odbc.Responder(Pruebas::UnValor({"CantPaises", Db::SqlTipo::INTEGER, 4}, paises));
        QCOMPARE(FuncionesVarias::EsServicioInternacional("ZOL", "1020", QDateTime(QDate(2024, 9, 5), QTime(22, 30))),
                 internacional);
        // The date goes out month first: 5 September 2024 becomes 09/05/2024, with hours and
        // minutes but no seconds.
        QCOMPARE(a.odbc.Ejecutados(), QStringList{"{Call Servicios_EsInternacional ('ZOL', '1020', '09/05/2024 22:30')}"});
    }

    void clasePredeterminada()
    {
        AplicacionDePrueba a;
        QComboBox combo;
        combo.addItems({"EJE Ejecutivo", "CAM Cama", "SEM Semicama"});
        // Qt selects the first item when a combo is filled, and a combo with a selection is
        // skipped, so it has to be cleared.
        combo.setCurrentIndex(-1);
        // Lower case on purpose: "cam" must still find the item that begins with "CAM".
        a.odbc.Responder(Pruebas::UnValor({"Clase", Db::SqlTipo::CHAR, 3}, "cam"));
        FuncionesVarias::ComboSeleccionarClasePredeterminada(&combo, "ZOL");
        QCOMPARE(combo.currentText(), QString("CAM Cama"));
        QCOMPARE(a.odbc.Ejecutados(), QStringList{"{Call Obtener_Servicio_Clase_Predeterminado ('ZOL')}"});
        // A combo with a selection is left alone, without asking the database.
        FuncionesVarias::ComboSeleccionarClasePredeterminada(&combo, "ZOL");
        QCOMPARE(a.odbc.Ejecutados().size(), 1);
        // No default class: the combo stays unselected.
        combo.setCurrentIndex(-1);
        Pruebas::RespuestaGuion sinFilas;
        // The column is described but there are no rows, as when a company has no default.
        sinFilas.conjuntos = {ConjuntoGuion{{{"Clase", Db::SqlTipo::CHAR, 3}}, {}}};
        a.odbc.Responder(sinFilas);
        FuncionesVarias::ComboSeleccionarClasePredeterminada(&combo, "ZOL");
        QCOMPARE(combo.currentIndex(), -1);
    }

    void desconectarCierraLaConexion()
    {
        AplicacionDePrueba a;
        NEEDED::Desconectar();
        // Both sides are checked: the driver received the disconnection, and the application
        // object no longer holds its connection and statement handles.
        QVERIFY(a.odbc.Llamadas().contains("Disconnect"));
        QVERIFY(!a.app.hdbc && !a.app.hstmt);
    }
};
ZOLM_PRUEBA(PruebaConsultasCompartidas)
#include "tst_Consultas.moc"

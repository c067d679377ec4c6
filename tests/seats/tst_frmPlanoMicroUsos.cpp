// The usage tree that confirms the update of a seat map in use: its tree,
// its answers, a map used nowhere and a query that fails.

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "OdbcGuion.h"
#include "PlanosDePrueba.h"
#include "Pruebas.h"
#include "seats/frmPlanoMicroUsos.h"

namespace {

// Builds the scripted result set the usage query answers with. QList's value() gives an empty
// string past the end of a row, so a short row still yields four values.
Pruebas::ConjuntoGuion Usos(const QList<QStringList>& filas)
{
    Pruebas::ConjuntoGuion c;
    // The values below are matched to these names by position, so a change of order here has to be
    // made in the row list too.
    for (const char* nombre : {"Clave", "ClavePadre", "Texto", "Imagen"})
        c.columnas << Pruebas::ColumnaGuion{QString::fromLatin1(nombre)};
    for (const QStringList& f : filas)
        c.filas << QVariantList{f.value(0), f.value(1), f.value(2), QStringLiteral("x")};
    return c;
}

// odbc is declared before app because app is built on it and has to be destroyed first. A test
// declares this fixture before its window, so the global application pointer is still set while
// the window lives.
struct AplicacionGuionada {
    Pruebas::OdbcGuion odbc;
    ClsAplicacion app{odbc};
    AplicacionGuionada()
    {
        QString texto = QStringLiteral("DSN=ZOLM");
        app.Connect(0, texto);
        NEEDED1::Aplicacion = &app;
    }
    // Clears the global pointer, which would otherwise point to a destroyed member once the test
    // ends.
    ~AplicacionGuionada() { NEEDED1::Aplicacion = nullptr; }
};

// The tree as "text" for top nodes and "  text" for their children.
QStringList Arbol(const QTreeWidget* t)
{
    QStringList lineas;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* n = t->topLevelItem(i);
        lineas << n->text(0);
        // Two levels are walked; a node hung deeper would not show in the result.
        for (int j = 0; j < n->childCount(); ++j)
            lineas << QStringLiteral("  ") + n->child(j)->text(0);
    }
    return lineas;
}

} // namespace

class PruebaUsosPlano : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each data row, so messages and windows recorded by one row do not count in the
    // next.
    void init() { Pruebas::LimpiarGanchos(); }

    void respuestas_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("aceptar") << "cmdAceptarActualizacion" << true;
        QTest::newRow("cancelar") << "cmdCancelarActualizacion" << false;
        // The empty button name stands for closing the window by its frame, which has to answer
        // the same as Cancelar.
        QTest::newRow("cerrar la ventana") << "" << false;
    }
    void respuestas()
    {
        QFETCH(QString, boton);
        QFETCH(bool, respuesta);
        AplicacionGuionada a;
        // "modelos" and "Unidades" differ in case from their parents' keys, and " (root) " also
        // carries spaces, yet all three have to find their place. VACIO has a blank text and
        // HUERFANO names a parent that no row defines, so six rows give four lines.
        a.odbc.Responder(Usos({{"MODELOS", "(ROOT)", "Modelos (1)"}, {"MOD5101", "modelos", "Modelo 5101"},
                               {"VACIO", "(ROOT)", "  "}, {"HUERFANO", "SERVICIOS", "Servicio sin grupo"},
                               {"UNIDADES", " (root) ", "Unidades (1)"}, {"INT1", "Unidades", "Interno 1001"}}));
        QStringList arbol;
        // Scripted before the call because the window is modal: CargarGrillasUsos does not return
        // until this has read the tree and given the answer.
        Plataforma::GanchoModal::Guionar("frmPlanoMicroUsos", [&](QWidget* v) {
            arbol = Arbol(v->findChild<QTreeWidget*>("trvUsosPlano"));
            if (boton.isEmpty())
                v->close();
            else
                v->findChild<QPushButton*>(boton)->click();
        });
        frmPlanoMicroUsos w;
        QCOMPARE(w.CargarGrillasUsos("ZOL", "1"), respuesta);
        // One statement and no more, with the map's code quoted as text like the company's.
        QCOMPARE(a.odbc.Ejecutados(), QStringList{"{Call BuscarUsosDistribuciones ('ZOL', '1')}"});
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmPlanoMicroUsos"});
        // Keys compared in capitals; the row without text and the orphan child left out.
        QCOMPARE(arbol, (QStringList{"Modelos (1)", "  Modelo 5101", "Unidades (1)", "  Interno 1001"}));
        QCOMPARE(w.lblTitulo->text(), QString("El diseño de plano es utilizado en:"));
        QCOMPARE(w.lblPie->text(), QString("Confirma la actualización?"));
    }

    void usadoEnNingunLado()
    {
        AplicacionEnServidor a;
        frmPlanoMicroUsos w;
        // With no use to confirm the answer is yes at once, without opening the window or showing
        // a message.
        QVERIFY(w.CargarGrillasUsos("RPA", "42"));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void usosDeLaDemo()
    {
        // A double-deck map of the demo: its models, its services from today and its buses.
        AplicacionEnServidor a;
        QStringList arbol;
        Plataforma::GanchoModal::Guionar("frmPlanoMicroUsos", [&](QWidget* v) {
            arbol = Arbol(v->findChild<QTreeWidget*>("trvUsosPlano"));
            v->findChild<QPushButton*>("cmdAceptarActualizacion")->click();
        });
        frmPlanoMicroUsos w;
        QVERIFY(w.CargarGrillasUsos("ZOL", "1"));
        QVERIFY(arbol.size() > 3);
        const QString modelos = a.servidor.ConsultarSql("SELECT count(*) FROM Modelos WHERE Empresa = 'ZOL' AND Distribucion = 1");
        QVERIFY(modelos.toInt() > 0);
        // The expected count comes from the database, so it follows the demo data. Being first
        // also fixes the models as the top group.
        QCOMPARE(arbol.first(), "Modelos (" + modelos + ")");
        QVERIFY(arbol.contains("  Modelo 5101 22:30 - Retiro - Córdoba"));
        // The anchor leaves out children, which Arbol indents by two spaces, so exactly one top
        // node may match.
        QVERIFY(arbol.filter(QRegularExpression("^Servicios desde hoy")).size() == 1);
        QVERIFY(arbol.filter(QRegularExpression("^Unidades \\(\\d+\\)$")).size() == 1);
        QVERIFY(arbol.filter(QRegularExpression("^  Interno \\d+")).size() > 0);
    }

    void consultaQueFalla()
    {
        // Not knowing where the map is used refuses the update.
        AplicacionGuionada a;
        Pruebas::RespuestaGuion r;
        // The error return and its diagnostic go together: the window's first message is checked
        // for the procedure name given in this text.
        r.rc = Db::SQL_ERROR;
        r.mensajes = {{"42000", 2812, "Could not find stored procedure 'BuscarUsosDistribuciones'."}};
        a.odbc.Responder(r);
        frmPlanoMicroUsos w;
        QVERIFY(!w.CargarGrillasUsos("ZOL", "1"));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        const QStringList textos = Pruebas::TextosMostrados();
        // The driver's error comes first and the refusal last; both have to be shown.
        QCOMPARE(textos.size(), 2);
        QVERIFY(textos.first().contains("BuscarUsosDistribuciones"));
        QCOMPARE(textos.last(), QString("No se pudo verificar dónde se utiliza el plano. No se actualiza el plano."));
    }
};

ZOLM_PRUEBA(PruebaUsosPlano)
#include "tst_frmPlanoMicroUsos.moc"

// The first fixed-seat dialog: its save calls, a seat the load answers twice,
// a release that clears the mass-selection box, and a failed clearing call.

#include <QCheckBox>
#include <QTreeWidget>

#include "../planning/PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "server/engine/Procedimientos.h"
#include "superseded/models/frmModelosButacasFijas.h"

namespace {

std::unique_ptr<frmModelosButacasFijas> Abrir()
{
    auto w = std::make_unique<frmModelosButacasFijas>();
    w->Empresa = QStringLiteral("ZOL");
    w->PermisoStock = w->PermisoDesStock = true;
    w->Distribucion = QStringLiteral("02");
    w->Servicio = QStringLiteral("1001");
    w->HoraServicio = QDateTime(QDate(1900, 1, 1), QTime(7, 30));
    w->Cargar();
    return w;
}

QTreeWidgetItem* Nodo(const frmModelosButacasFijas& w, const QString& clave)
{
    for (QTreeWidgetItemIterator it(w.trvAgencias); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == clave)
            return *it;
    return nullptr;
}

// A node of the tree clicked, its parents opened first as the user opens them.
void ElegirNodo(frmModelosButacasFijas& w, const QString& clave)
{
    QTreeWidgetItem* n = Nodo(w, clave);
    QVERIFY2(n, qPrintable(clave));
    for (QTreeWidgetItem* padre = n->parent(); padre; padre = padre->parent())
        padre->setExpanded(true);
    w.trvAgencias->scrollToItem(n);
    QVERIFY(Usuario::Mostrar(&w));
    QVERIFY(Usuario::Clic(w.trvAgencias->viewport(), w.trvAgencias->visualItemRect(n).center()));
    QCOMPARE(w.trvAgencias->currentItem(), n);
}

// The dialog's load with seat 1 answered for two agencies.
void CargaConButacaRepetida(Servidor::Contexto& c)
{
    c.Ejecutar(QStringLiteral("SELECT 'cmbAgencias' AS NombreControl"));
    c.Ejecutar(QStringLiteral("SELECT Agencia, Nombre FROM Agencias WHERE Empresa = 'ZOL' AND Activa = 'S' ORDER BY Agencia"));
    c.Ejecutar(QStringLiteral("SELECT 'FinAsignar' AS NombreControl"));
    c.Ejecutar(QStringLiteral(
        "SELECT 'RET002' AS CodigoAgencia, 'Boletería Buenos Aires' AS DescripcionAgencia, '1' AS Butaca, 'T' AS Tipo, "
        "'' AS ParadaDesde, '      Todo el Servicio' AS Texto "
        "UNION ALL SELECT 'ROS001', 'Tráfico Rosario', '1', 'T', '', '      Todo el Servicio' "
        "UNION ALL SELECT 'ROS001', 'Tráfico Rosario', '2', 'T', '', '      Todo el Servicio'"));
    c.Ejecutar(QStringLiteral("SELECT '' AS Agencia, '' AS Parada, '' AS Descripcion WHERE 0"));
}

} // namespace

class PruebaButacasFijasPrimera : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Servidor::RegistrarProcedimiento(QStringLiteral("Prueba_CargaRepetida(@Empresa, @Servicio)"), CargaConButacaRepetida);
    }

    // Its save: the older row call with seven values, then the older apply call.
    void grabaConSusLlamadas()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        QCOMPARE(w->windowTitle(), QString("Asignación de Butacas Fijas"));
        QCOMPARE(w->ButacasAsignadas(), (QStringList{"1", "2", "9", "10", "13"}));
        ElegirNodo(*w, "B_1A_RET002");
        QVERIFY(Usuario::Pulsar(w->cmdQuitar));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(p.Llamadas("Agencias_Stock_Tmp_Alta4").isEmpty());
        const auto filas = p.Llamadas("Agencias_Stock_Tmp_Alta3");
        QCOMPARE(filas.size(), 4);
        QCOMPARE(filas[0].argumentos, (QStringList{"ZOL", "1001", "RET002", "2", "SUPERV", "T", ""}));
        QCOMPARE(p.Llamadas("Agencias_Stock_Alta").size(), 1);
        QCOMPARE(p.Valor("SELECT group_concat(Butaca) FROM (SELECT Butaca FROM ModelosButacasFijas WHERE Modelo = '1001' "
                         "AND Origen <> 'V' ORDER BY CAST(Butaca AS INT))"),
                 QString("2,9,10,13"));
    }

    // A seat answered twice stays with the first agency; the second row adds nothing.
    void unaButacaRepetidaQuedaConLaPrimera()
    {
        PlanificacionDePrueba p;
        p.odbc.Reescribir = [](const QString& t) {
            return QString(t).replace(QStringLiteral("frmModelosButacasFijas_Load2"), QStringLiteral("Prueba_CargaRepetida"));
        };
        auto w = Abrir();
        QCOMPARE(w->ButacasAsignadas(), (QStringList{"1", "2"}));
        QVERIFY(Nodo(*w, "B_1A_RET002"));
        QVERIFY(!Nodo(*w, "B_1A_ROS001"));
        QCOMPARE(Nodo(*w, "A_ROS001")->childCount(), 1);
    }

    // Clearing the mass-selection box on a release leaves the picked seats picked.
    void quitarNoAlternaLasButacas()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->chkSeleccionMasiva));
        const QStringList elegidas = w->ButacasSeleccionadas();
        QCOMPARE(elegidas.size(), 44 - 5);
        ElegirNodo(*w, "B_13A_ZAR002");
        QVERIFY(Usuario::Pulsar(w->cmdQuitar));
        QVERIFY(!w->chkSeleccionMasiva->isChecked());
        QCOMPARE(w->ButacasSeleccionadas(), elegidas);
        QVERIFY(!w->ButacasAsignadas().contains("13"));
    }

    // The server refuses the save (the clearing call, a row's call, the
    // apply call; its own check when another user took seat 13 off the
    // map meanwhile): its message, then the dialog's own notice; nothing
    // more sent after a failed clearing, the model's fixed seats as they
    // were, the dialog with the seat released; the next "&Aceptar" stores it.
    void unaGrabacionRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("la limpieza") << "Agencias_Stock_Tmp_Limpia" << "Otro planificador cambió las butacas";
        QTest::newRow("una fila") << "Agencias_Stock_Tmp_Alta3" << "Otro planificador cambió las butacas";
        QTest::newRow("la aplicación") << "Agencias_Stock_Alta" << "Otro planificador cambió las butacas";
        QTest::newRow("otro usuario quita la butaca 13") << "" << "La butaca 13 no existe en el plano del modelo";
    }
    void unaGrabacionRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto w = Abrir();
        ElegirNodo(*w, "B_1A_RET002");
        QVERIFY(Usuario::Pulsar(w->cmdQuitar));
        const QString guardadas = "SELECT group_concat(Butaca || Agencia, ',') FROM (SELECT * FROM ModelosButacasFijas "
                                  "WHERE Empresa = 'ZOL' AND Modelo = '1001' AND Origen <> 'V' ORDER BY CAST(Butaca AS INT))";
        const QString antes = p.Valor(guardadas);
        QVERIFY(antes.startsWith("1RET002,"));
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (procedimiento.isEmpty())
                otro.emplace("Agencias_Stock_Alta", [&] {
                    p.Sql("UPDATE DistribucionesButacas SET Texto = 'X' WHERE Empresa = 'ZOL' AND Distribucion = 2 AND Texto = '13'");
                });
            else
                r.emplace(procedimiento, mensaje, RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), (QStringList{mensaje, "Ha ocurrido un error durante la grabación"}));
        if (procedimiento == "Agencias_Stock_Tmp_Limpia")
            QVERIFY(p.Llamadas("Agencias_Stock_Alta").isEmpty());
        QVERIFY(w->isVisible());
        QVERIFY(!Nodo(*w, "B_1A_RET002"));
        QCOMPARE(p.Valor(guardadas), antes);
        if (procedimiento.isEmpty())
            p.Sql("UPDATE DistribucionesButacas SET Texto = '13' WHERE Empresa = 'ZOL' AND Distribucion = 2 AND Texto = 'X'");
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // Seat 1 released; seat 99, which map 02 lacks, is not kept either.
        QCOMPARE(p.Valor(guardadas), QString("2RET002,9ROS001,10ROS001,13ZAR002"));
    }
};

ZOLM_PRUEBA(PruebaButacasFijasPrimera)
#include "tst_ButacasFijasPrimera.moc"

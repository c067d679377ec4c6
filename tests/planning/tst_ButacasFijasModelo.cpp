// A model's fixed seats: what the dialog loads and paints, holding seats for
// an agency by each stock type, releasing seats and agencies, the tree's
// choice, the save batch and its refusal; the stock-type dialog.

#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/RespuestaGrabacion.h"
#include "planning/model_options/FilaStockAgencia.h"
#include "planning/model_options/frmModelosButacasFijas2.h"
#include "planning/model_options/frmModelosButacasFijastipo.h"

namespace tst_ButacasFijasModeloInterno {

using Dialogo = frmModelosButacasFijas2;

std::unique_ptr<Dialogo> Abrir(const QString& plano = QStringLiteral("02 Piso simple 44 semicama"),
                               const QString& modelo = QStringLiteral("1001"))
{
    auto w = std::make_unique<Dialogo>();
    w->Empresa = QStringLiteral("ZOL");
    w->PermisoStock = w->PermisoDesStock = true;
    w->Distribucion = plano;
    w->Servicio = modelo;
    w->HoraServicio = QDateTime(QDate(1900, 1, 1), QTime(7, 30));
    w->Cargar();
    return w;
}

// The grid and cell of a seat number.
struct Lugar {
    vaSpread* grilla = nullptr;
    int col = 0, fila = 0;
};

Lugar Ubicar(const Dialogo& w, const QString& butaca)
{
    for (vaSpread* g : {w.grdDistribucionAlta, w.grdDistribucionBaja})
        for (int f = 1; f <= g->MaxRows(); ++f)
            for (int c = 1; c <= g->MaxCols(); ++c)
                if (g->GetText(c, f).trimmed() == butaca)
                    return {g, c, f};
    return {};
}

void Elegir(Dialogo& w, const QString& butaca)
{
    const Lugar l = Ubicar(w, butaca);
    QVERIFY2(l.grilla, qPrintable(butaca));
    w.AlternarButaca(l.grilla, l.col, l.fila);
}

QColor Fondo(const Dialogo& w, const QString& butaca)
{
    const Lugar l = Ubicar(w, butaca);
    return l.grilla ? l.grilla->Efectivo(l.col, l.fila).fondo : QColor();
}

QTreeWidgetItem* Nodo(const Dialogo& w, const QString& clave)
{
    for (QTreeWidgetItemIterator it(w.trvAgencias); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == clave)
            return *it;
    return nullptr;
}

// The tree as "key: text" lines, depth first.
QStringList Arbol(const Dialogo& w)
{
    QStringList r;
    for (QTreeWidgetItemIterator it(w.trvAgencias); *it; ++it)
        r << (*it)->data(0, Qt::UserRole).toString() + QStringLiteral(": ") + (*it)->text(0).simplified();
    return r;
}

void ElegirNodo(Dialogo& w, const QString& clave)
{
    QTreeWidgetItem* n = Nodo(w, clave);
    QVERIFY2(n, qPrintable(clave));
    w.trvAgencias->setCurrentItem(n);
    n->setSelected(true);
}

const QColor kVerde(0, 128, 0), kRojo(255, 0, 0), kLibre(224, 224, 224);

class PruebaButacasFijasModelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored seats under their agencies, a seat the map lacks as "Falta: ", the held ones painted.
    void cargaLasButacasDelModelo()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        QCOMPARE(w->lblCodigoServicio->text(), QString("1001"));
        QCOMPARE(w->lblHoraServicio->text(), QString("07:30"));
        QCOMPARE(Arbol(*w), (QStringList{"A_RET002: Boletería Buenos Aires", "B_1A_RET002: 1 Todo el Servicio",
                                         "B_2A_RET002: 2 Todo el Servicio", "N_99A_RET002: Falta: 99",
                                         "A_ROS001: Tráfico Rosario",
                                         "B_9A_ROS001: 9 Desde Terminal Rosario (A) hasta el final del Servicio",
                                         "B_10A_ROS001: 10 Desde Terminal Rosario (A) hasta el final del Servicio",
                                         "A_ZAR002: Boletería Zárate",
                                         "B_13A_ZAR002: 13 Desde Terminal Cañada de Gómez hasta el final del Servicio"}));
        QCOMPARE(w->ButacasAsignadas(), (QStringList{"1", "2", "9", "10", "13"}));
        for (const char* b : {"1", "2", "9", "10", "13"})
            QCOMPARE(Fondo(*w, b), kVerde);
        QCOMPARE(Fondo(*w, "3"), kLibre);
        QCOMPARE(w->TamanoPlano(), Dialogo::Tamano::Chico);
        QVERIFY(w->optParadaSeleccion[2]->isChecked());
        QVERIFY(!w->cmbParadas->isEnabled());
        QVERIFY(w->cmbParadas->currentText().isEmpty());
        // The journey's stops but its last, for seats held from a stop.
        QCOMPARE(w->cmbParadas->count(), 8);
        QCOMPARE(w->cmbParadas->itemText(0), QString("101 Retiro - Terminal de Ómnibus"));
        QCOMPARE(w->ParadasAsociadas().size(), 6);
        QCOMPARE(p.Llamadas("Butacas_Fijas_Paradas_Asignacion").size(), 1);

        // A second opening of the model takes the stop list from the combo cache.
        auto otra = Abrir();
        QCOMPARE(otra->cmbParadas->count(), 8);
        QCOMPARE(p.Llamadas("Butacas_Fijas_Paradas_Asignacion").size(), 1);
    }

    // Without the rights the commands are not there; the map is found by the code before the blank.
    void losDerechosYElPlano()
    {
        PlanificacionDePrueba p;
        auto w = std::make_unique<Dialogo>();
        w->Empresa = "ZOL";
        w->Distribucion = "03 Doble piso cinco clases";
        w->Servicio = "1001";
        w->Cargar();
        QVERIFY(w->cmdAsignar->isHidden());
        QVERIFY(w->cmdQuitar->isHidden());
        QVERIFY(w->TieneCalidades());
        QVERIFY(!w->grdCalidades->isHidden());
        QVERIFY(!w->grdDistribucionBaja->isHidden());
        // Row 16 of the upper deck: the medium grids, which reach the whole map.
        QCOMPARE(w->TamanoPlano(), Dialogo::Tamano::Mediano);
        QVERIFY(w->grdDistribucionAlta->MaxRows() >= 24);
        QCOMPARE(w->grdDistribucionAlta->MaxCols(), 7);
        // A seat of the lower deck is picked as one of the upper.
        const Lugar l = Ubicar(*w, "56");
        QCOMPARE(l.grilla, w->grdDistribucionBaja);
        w->AlternarButaca(l.grilla, l.col, l.fila);
        QCOMPARE(w->ButacasSeleccionadas(), QStringList{"56"});
    }

    void lasClasesDeTamano_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("clase");
        QTest::newRow("15 x 5") << 15 << 5 << int(Dialogo::Tamano::Chico);
        QTest::newRow("fila 16") << 16 << 5 << int(Dialogo::Tamano::Mediano);
        QTest::newRow("columna 6") << 10 << 6 << int(Dialogo::Tamano::Mediano);
        QTest::newRow("columna 7") << 30 << 7 << int(Dialogo::Tamano::Mediano);
        QTest::newRow("columna 8") << 4 << 8 << int(Dialogo::Tamano::Grande);
    }
    void lasClasesDeTamano()
    {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(int, clase);
        QCOMPARE(int(Dialogo::ClaseDeTamano(fila, columna)), clase);
    }

    // A held seat does not toggle; a picked one unpicks; any mouse button picks.
    void elegirYSoltarButacas()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        Elegir(*w, "1");
        QVERIFY(w->ButacasSeleccionadas().isEmpty());
        QCOMPARE(Fondo(*w, "1"), kVerde);
        Elegir(*w, "5");
        QCOMPARE(Fondo(*w, "5"), kRojo);
        Elegir(*w, "5");
        QCOMPARE(Fondo(*w, "5"), kLibre);
        QVERIFY(w->ButacasSeleccionadas().isEmpty());
        const Lugar l = Ubicar(*w, "7");
        const QPoint centro = l.grilla->RectanguloCelda(l.col, l.fila).center();
        emit l.grilla->MouseDown(2, 0, centro.x(), centro.y());
        QCOMPARE(w->ButacasSeleccionadas(), QStringList{"7"});
        QCOMPARE(Fondo(*w, "7"), kRojo);
        // A cell that is no seat stays as it was.
        const Lugar chofer = Ubicar(*w, "CH");
        QVERIFY(chofer.grilla);
        w->AlternarButaca(chofer.grilla, chofer.col, chofer.fila);
        QCOMPARE(w->ButacasSeleccionadas(), QStringList{"7"});
    }

    // Each stock type: the tree's text, the rows the save sends (seven values, the stop only for "P"), what is stored.
    void asignarYGrabarPorTipo_data()
    {
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("parada");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("enviada");
        QTest::addColumn<QString>("guardada");
        QTest::newRow("todo el servicio") << "MDP002" << 2 << "" << "T" << "3 Todo el Servicio" << "" << "NULL";
        QTest::newRow("desde la parada asociada")
            << "ROS002" << 0 << "" << "A" << "3 Desde Terminal Rosario (A) hasta el final del Servicio" << "" << "137";
        QTest::newRow("desde una parada") << "MDP002" << 1 << "116 Terminal San Nicolás" << "P"
                                          << "3 Desde Terminal San Nicolás hasta el final del Servicio" << "116" << "116";
    }
    void asignarYGrabarPorTipo()
    {
        QFETCH(QString, agencia);
        QFETCH(int, opcion);
        QFETCH(QString, parada);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, enviada);
        QFETCH(QString, guardada);
        PlanificacionDePrueba p;
        auto w = Abrir();
        w->cmbAgencias->setEditText(agencia);
        QVERIFY(w->cmbAgencias->currentText().startsWith(agencia + " "));
        w->optParadaSeleccion[opcion]->click();
        if (!parada.isEmpty())
            w->cmbParadas->setEditText(parada);
        for (const char* b : {"3", "4", "7"})
            Elegir(*w, b);
        w->Asignar();
        QVERIFY(w->ButacasSeleccionadas().isEmpty());
        for (const char* b : {"3", "4", "7"})
            QCOMPARE(Fondo(*w, b), kVerde);
        const QStringList arbol = Arbol(*w);
        const int i = int(arbol.indexOf(QStringLiteral("A_%1: %2").arg(agencia, w->cmbAgencias->currentText().mid(7))));
        QVERIFY(i >= 0);
        QCOMPARE(arbol.mid(i + 1, 3), (QStringList{"B_3A_" + agencia + ": " + texto, "B_4A_" + agencia + ": 4" + texto.mid(1),
                                                   "B_7A_" + agencia + ": 7" + texto.mid(1)}));

        p.odbc.Textos.clear();
        Activar(w.get());
        w->cmdAceptar->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY(w->isHidden());
        QCOMPARE(p.Llamadas("Agencias_Stock_Tmp_Limpia").size(), 1);
        const auto filas = p.Llamadas("Agencias_Stock_Tmp_Alta4");
        QStringList butacas;
        for (const auto& f : filas) {
            QCOMPARE(f.argumentos.size(), 7);
            butacas << f.argumentos[3];
        }
        QCOMPARE(butacas, (QStringList{"1", "2", "9", "10", "13", "3", "4", "7"}));
        QCOMPARE(filas[5].argumentos,
                 (QStringList{"ZOL", "1001", agencia, "3", "SUPERV", tipo, enviada}));
        QCOMPARE(filas[4].argumentos[6], QString("144"));   // the stored "P" seat keeps its stop
        QCOMPARE(filas[2].argumentos[6], QString());        // and an "A" seat sends none
        const auto todas = p.Llamadas();
        QCOMPARE(todas.last().procedimiento, QString("Agencias_Stock_Alta2"));
        QCOMPARE(todas.last().argumentos, (QStringList{"ZOL", "1001"}));
        QCOMPARE(p.Valor("SELECT group_concat(Butaca || Agencia || Tipo, ',') FROM (SELECT * FROM ModelosButacasFijas "
                         "WHERE Empresa = 'ZOL' AND Modelo = '1001' ORDER BY CAST(Butaca AS INT))"),
                 "1RET002T,2RET002T,3" + agencia + tipo + ",4" + agencia + tipo + ",7" + agencia + tipo
                     + ",9ROS001A,10ROS001A,13ZAR002P");
        QCOMPARE(p.Valor("SELECT coalesce(ParadaDesde, 'NULL') FROM ModelosButacasFijas WHERE Modelo = '1001' AND Butaca = '3'"),
                 guardada);
        // The seat the map lacks was not sent: it is no fixed seat any more.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosButacasFijas WHERE Modelo = '1001' AND Butaca = '99'"), QString("0"));
    }

    // The agency's own stop decides the options; without one the dialog falls back to "Desde parada".
    void laParadaAsociada()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        w->cmbAgencias->setEditText("ROS001");
        QVERIFY(w->optParadaSeleccion[0]->isChecked());
        QCOMPARE(w->lblParadaAsociada->text(), QString("137 Terminal Rosario"));
        QVERIFY(!w->cmbParadas->isEnabled());
        w->cmbAgencias->setEditText("MDP002");
        QVERIFY(w->optParadaSeleccion[1]->isChecked());
        QCOMPARE(w->lblParadaAsociada->text(), QString("Sin Parada Asociada"));
        QVERIFY(w->cmbParadas->isEnabled());
        w->optParadaSeleccion[2]->click();
        QVERIFY(w->lblParadaAsociada->text().isEmpty());
        w->optParadaSeleccion[0]->click();
        QVERIFY(w->optParadaSeleccion[1]->isChecked());
        QCOMPARE(w->lblParadaAsociada->text(), QString("Sin Parada Asociada"));
    }

    void losAvisosDeAsignarYQuitar()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        w->Asignar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una agencia"});
        const auto& caja = Plataforma::GanchoMensajes::Mostrados().first();
        QCOMPARE(caja.titulo, QString("Atención"));
        QCOMPARE(caja.icono, vb::vbCritical);
        Pruebas::LimpiarGanchos();
        w->cmbAgencias->setEditText("MDP002");
        w->Asignar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ninguna butaca seleccionada"});
        Pruebas::LimpiarGanchos();
        Elegir(*w, "5");
        QVERIFY(w->optParadaSeleccion[1]->isChecked());
        w->Asignar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No seleccionó ninguna parada para el stock"});
        QCOMPARE(w->ButacasSeleccionadas(), QStringList{"5"});
        QVERIFY(!Nodo(*w, "A_MDP002"));
        Pruebas::LimpiarGanchos();
        w->Quitar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay nada seleccionada para quitar"});
    }

    // Releasing a seat keeps its agency while it holds another; the last one takes the agency and its missing seats.
    void quitarEnCascada()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        ElegirNodo(*w, "B_1A_RET002");
        w->Quitar();
        QVERIFY(Nodo(*w, "A_RET002"));
        QCOMPARE(Fondo(*w, "1"), kLibre);
        ElegirNodo(*w, "B_2A_RET002");
        w->Quitar();
        QVERIFY(!Nodo(*w, "A_RET002"));
        QVERIFY(!Nodo(*w, "N_99A_RET002"));
        ElegirNodo(*w, "A_ROS001");
        w->Quitar();
        QVERIFY(!Nodo(*w, "B_9A_ROS001"));
        QCOMPARE(w->ButacasAsignadas(), QStringList{"13"});
        QCOMPARE(Fondo(*w, "9"), kLibre);
        QCOMPARE(Fondo(*w, "10"), kLibre);

        // Only the rows of the tree as it stands go, with one final call.
        w->Aceptar();
        const auto filas = p.Llamadas("Agencias_Stock_Tmp_Alta4");
        QCOMPARE(filas.size(), 1);
        QCOMPARE(filas[0].argumentos[3], QString("13"));
        QCOMPARE(p.Llamadas("Agencias_Stock_Alta2").size(), 1);
    }

    // Ticking the box picks every free seat; clearing it, also by a release, unpicks them and no more.
    void seleccionarTodasLasButacas()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        w->chkSeleccionMasiva->click();
        QCOMPARE(w->ButacasSeleccionadas().size(), 44 - 5);
        QVERIFY(!w->ButacasSeleccionadas().contains("1"));
        QCOMPARE(Fondo(*w, "44"), kRojo);
        w->chkSeleccionMasiva->click();
        QVERIFY(w->ButacasSeleccionadas().isEmpty());
        QCOMPARE(Fondo(*w, "44"), kLibre);

        w->chkSeleccionMasiva->click();
        ElegirNodo(*w, "N_99A_RET002");
        w->Quitar();
        QVERIFY(!w->chkSeleccionMasiva->isChecked());
        QVERIFY(w->ButacasSeleccionadas().isEmpty());
        QCOMPARE(Fondo(*w, "44"), kLibre);

        // A seat picked by hand before a release keeps its colour and its place.
        Elegir(*w, "20");
        ElegirNodo(*w, "B_13A_ZAR002");
        w->Quitar();
        QCOMPARE(w->ButacasSeleccionadas(), QStringList{"20"});
        QCOMPARE(Fondo(*w, "20"), kRojo);
        QCOMPARE(Fondo(*w, "13"), kLibre);
    }

    // The tree's choice puts its agency in the combo and the seat's stock type in the options.
    void elArbolMuestraLaAsignacion()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        ElegirNodo(*w, "B_13A_ZAR002");
        QCOMPARE(w->cmbAgencias->currentText(), QString("ZAR002 Boletería Zárate"));
        QVERIFY(w->optParadaSeleccion[1]->isChecked());
        QCOMPARE(w->cmbParadas->currentText(), QString("144 Terminal Cañada de Gómez"));
        ElegirNodo(*w, "B_9A_ROS001");
        QVERIFY(w->optParadaSeleccion[0]->isChecked());
        QCOMPARE(w->lblParadaAsociada->text(), QString("137 Terminal Rosario"));
        ElegirNodo(*w, "A_ROS001");
        QVERIFY(w->optParadaSeleccion[2]->isChecked());
        ElegirNodo(*w, "B_13A_ZAR002");
        ElegirNodo(*w, "N_99A_RET002");
        QCOMPARE(w->cmbAgencias->currentText(), QString("RET002 Boletería Buenos Aires"));
        QVERIFY(w->optParadaSeleccion[1]->isChecked());   // unchanged by a missing seat
        // Once the tree let go, the combo refreshes the agency's stop again.
        w->cmbAgencias->setEditText("ROS001");
        QCOMPARE(w->lblParadaAsociada->text(), QString("137 Terminal Rosario"));
    }

    // A refused save says why and keeps everything; a retry sends the rows again from the clear call.
    void unaGrabacionRechazada()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        w->cmbAgencias->setEditText("MDP002");
        w->optParadaSeleccion[2]->click();
        Elegir(*w, "5");
        w->Asignar();
        // Seat 5 leaves the model's seat map meanwhile.
        p.Sql("UPDATE DistribucionesButacas SET Texto = 'X' WHERE Empresa = 'ZOL' AND Distribucion = 2 AND Texto = '5'");
        Activar(w.get());
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"La butaca 5 no existe en el plano del modelo"});
        QVERIFY(w->isVisible());
        QVERIFY(Nodo(*w, "B_5A_MDP002"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosButacasFijas WHERE Modelo = '1001'"), QString("6"));
        ElegirNodo(*w, "B_5A_MDP002");
        w->Quitar();
        p.odbc.Textos.clear();
        Pruebas::LimpiarGanchos();
        w->cmdAceptar->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(p.Llamadas("Agencias_Stock_Tmp_Limpia").size(), 1);
        QCOMPARE(p.Llamadas("Agencias_Stock_Tmp_Alta4").size(), 5);
        QCOMPARE(p.Llamadas("Agencias_Stock_Alta2").size(), 1);
        QVERIFY(w->isHidden());
    }

    // The user picks an agency, the whole-service type and two seats on the
    // map with the mouse, holds them and presses Aceptar; the server refuses
    // the batch (its answer row, a driver error in the applying call or in a
    // row call): its message alone, the dialog as the user left it, the
    // model's fixed seats as they were; the next Aceptar stores them.
    void unaGrabacionRechazadaPorElServidor_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        using F = RechazoServidor::Forma;
        QTest::newRow("con su respuesta") << "Agencias_Stock_Alta2" << int(F::Respuesta);
        QTest::newRow("un error al aplicar") << "Agencias_Stock_Alta2" << int(F::Error);
        QTest::newRow("un error en una fila") << "Agencias_Stock_Tmp_Alta4" << int(F::Error);
    }
    void unaGrabacionRechazadaPorElServidor()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        PlanificacionDePrueba p;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        const int agencia = w->cmbAgencias->findText("MDP002", Qt::MatchStartsWith);
        QVERIFY(agencia >= 0);
        QVERIFY(Usuario::Elegir(w->cmbAgencias, w->cmbAgencias->itemText(agencia)));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Clic(w->optParadaSeleccion[2]));
        for (const char* b : {"5", "6"}) {
            const Lugar l = Ubicar(*w, b);
            QVERIFY2(l.grilla, b);
            QVERIFY(Usuario::ClicCelda(l.grilla, l.col, l.fila));
        }
        QCOMPARE(w->ButacasSeleccionadas(), (QStringList{"5", "6"}));
        QVERIFY(Usuario::Pulsar(w->cmdAsignar));
        const QStringList arbol = Arbol(*w);
        QVERIFY(Nodo(*w, "B_5A_MDP002") && Nodo(*w, "B_6A_MDP002"));
        const QString guardadas = "SELECT group_concat(Butaca || Agencia || Tipo, ',') FROM (SELECT * FROM ModelosButacasFijas "
                                  "WHERE Empresa = 'ZOL' AND Modelo = '1001' ORDER BY CAST(Butaca AS INT))";
        const QString antes = p.Valor(guardadas);
        Pruebas::LimpiarGanchos();
        {
            RechazoServidor r(procedimiento, "Otro planificador cambió las butacas del modelo", RechazoServidor::Forma(forma));
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Otro planificador cambió las butacas del modelo"});
        QVERIFY(w->isVisible());
        QCOMPARE(Arbol(*w), arbol);
        QCOMPARE(Fondo(*w, "5"), kVerde);
        QCOMPARE(Fondo(*w, "6"), kVerde);
        QCOMPARE(p.Valor(guardadas), antes);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('|')));
        QTRY_VERIFY(w->isHidden());
        QCOMPARE(p.Valor("SELECT group_concat(b, ',') FROM (SELECT Butaca || Agencia || Tipo AS b FROM ModelosButacasFijas "
                         "WHERE Modelo = '1001' AND Butaca IN ('5', '6') ORDER BY Butaca)"),
                 QString("5MDP002T,6MDP002T"));
    }

    // The pre-link's rows carry the eighth value; a quote travels as typed.
    void lasFilasDeStock()
    {
        FilaStockAgencia f{"ZOL", "1001", "O'X", "12", "SUPERV", "T", "", "V"};
        const auto vistas = LlamadasDe(f.Alta().Sql());
        QCOMPARE(vistas.size(), 1);
        QCOMPARE(vistas[0].argumentos, (QStringList{"ZOL", "1001", "O'X", "12", "SUPERV", "T", "", "V"}));
        f.Origen.clear();
        QCOMPARE(LlamadasDe(f.Alta().Sql())[0].argumentos.size(), 7);
        QCOMPARE(FilaStockAgencia::Limpiar().Sql(), QString("{Call Agencias_Stock_Tmp_Limpia}"));
    }

    // The server refuses what the dialog cannot send, whoever sends it.
    void laAplicacionDelServidorRechaza_data()
    {
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QString>("butaca");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("parada");
        QTest::addColumn<int>("codigo");
        QTest::newRow("agencia de otra empresa") << "BBL001" << "5" << "T" << "" << 2;
        QTest::newRow("butaca fuera del plano") << "RET002" << "77" << "T" << "" << 4;
        QTest::newRow("parada fuera del recorrido") << "RET002" << "5" << "P" << "157" << 6;
        QTest::newRow("agencia con parada fuera del recorrido") << "MDP002" << "5" << "A" << "" << 6;
    }
    void laAplicacionDelServidorRechaza()
    {
        QFETCH(QString, agencia);
        QFETCH(QString, butaca);
        QFETCH(QString, tipo);
        QFETCH(QString, parada);
        QFETCH(int, codigo);
        PlanificacionDePrueba p;
        p.app.EjecutarSQL(FilaStockAgencia::Limpiar());
        LoteLlamadas lote;
        lote << FilaStockAgencia{"ZOL", "1001", agencia, butaca, "SUPERV", tipo, parada, ""}.Alta()
             << FilaStockAgencia::AplicarButacasFijas("ZOL", "1001");
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(p.app, lote);
        QCOMPARE(r.Codigo(), codigo);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosButacasFijas WHERE Modelo = '1001'"), QString("6"));
    }

    void elTipoDeStock()
    {
        frmModelosButacasFijastipo t;
        t.Agencia = "ROS001 Tráfico Rosario";
        t.Parada = "137 Terminal Rosario";
        QVERIFY(t.Design());
        QCOMPARE(t.lblAgencia->text(), t.Agencia);
        QCOMPARE(t.lblParada->text(), t.Parada);
        t.show();
        t.cmdAceptar->click();
        QVERIFY(!t.Cancel());
        QCOMPARE(t.Tipo(), 1);
        t.optTipo[1]->click();
        t.show();
        t.cmdAceptar->click();
        QCOMPARE(t.Tipo(), 2);
        t.show();
        t.cmdCancelar->click();
        QVERIFY(t.Cancel());
        // The close box leaves as "&Cancelar" does.
        t.show();
        t.cmdAceptar->click();
        t.show();
        t.close();
        QVERIFY(t.Cancel());
    }
};

} // namespace tst_ButacasFijasModeloInterno

using tst_ButacasFijasModeloInterno::PruebaButacasFijasModelo;
ZOLM_PRUEBA(PruebaButacasFijasModelo)
#include "tst_ButacasFijasModelo.moc"

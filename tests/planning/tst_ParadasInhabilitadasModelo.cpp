// A model's closed sections: the stop grid and what it loads, the closed
// text and its reading, the selection shapes, closing and reopening, the
// groups, and the save with its parts, its failures and its answer.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/model_options/frmModelosInhabilitarParadas.h"
#include "platform/AjusteColumnas.h"
#include "platform/fpLongInteger.h"
#include "ui/ColorWindows.h"
#include "ui/GrillaTramos.h"

namespace tst_ParadasInhabilitadasModeloInterno {

using VentanaTramos = frmModelosInhabilitarParadas;

std::unique_ptr<VentanaTramos> Abrir(const QString& modelo = QStringLiteral("1001"))
{
    auto w = std::make_unique<VentanaTramos>();
    w->Empresa = QStringLiteral("ZOL");
    w->Servicio = modelo;
    w->Cargar();
    return w;
}

// The position of a stop code in the grid's rows.
int Posicion(const VentanaTramos& w, const char* codigo)
{
    for (int k = 1; k <= w.Tramos().CantidadParadas(); ++k)
        if (w.Tramos().CodigoParada(k) == QLatin1String(codigo))
            return k;
    return 0;
}

QString Texto(const VentanaTramos& w, const char* origen, const char* destino)
{
    return w.grdParadas->GetText(Posicion(w, destino), Posicion(w, origen));
}

QColor Fondo(const VentanaTramos& w, int col, int fila) { return w.grdParadas->Efectivo(col, fila).fondo; }

QList<QPoint> P(std::initializer_list<std::pair<int, int>> celdas)
{
    QList<QPoint> r;
    for (const auto& [col, fila] : celdas)
        r << QPoint(col, fila);
    return r;
}

// Answers the confirmation and presses "&Aplicar".
void Aplicar(VentanaTramos& w, int respuesta = vb::vbYes)
{
    Plataforma::GanchoMensajes::Responder(respuesta);
    QVERIFY(Usuario::Mostrar(&w));
    QVERIFY(Usuario::Pulsar(w.cmdAplicar));
}

// A section closed as the planner does: its cell clicked, then "&Inhabilitar".
void Cerrar(VentanaTramos& w, int col, int fila)
{
    QVERIFY(Usuario::ClicCelda(w.grdParadas, col, fila));
    QVERIFY(Usuario::Pulsar(w.cmdMarcar));
}

// The stored closures of a model and those of its coming services.
QString Cierres(PlanificacionDePrueba& p, const QString& modelo = QStringLiteral("1001"))
{
    return p.Valor(QStringLiteral("SELECT group_concat(Origen || '-' || Destino || ':' || Grupo || TiempoTipo || TiempoCantidad, ',') "
                                  "FROM (SELECT * FROM ModelosParadasInhabilitadas WHERE Modelo = '%1' ORDER BY Origen, Destino)")
                       .arg(modelo))
           + QLatin1Char('|')
           + p.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosInhabilitados t JOIN Servicios s ON s.ServicioId = t.ServicioId "
                                    "WHERE s.Servicio = '%1'")
                         .arg(modelo));
}

class PruebaParadasInhabilitadasModelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The journey's stops both ways, the stored closures in their groups' colours, the groups with "every agency" first.
    void cargaElRecorridoYLosCierres()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        QCOMPARE(w->windowTitle(), QString("Inhabilitar Paradas - Empresa ZOL"));
        QCOMPARE(w->lblServicio->text(), QString("1001"));
        QCOMPARE(w->cmbTipoTiempo->currentText(), QString("Horas"));
        QCOMPARE(w->fpHorasAntes->Valor(), 0);
        vaSpread* g = w->grdParadas;
        QCOMPARE(g->MaxRows(), 9);
        QCOMPARE(g->MaxCols(), 9);
        QCOMPARE(g->GetText(1, 0), QString("101 - Retiro - Terminal de Ómnibus"));
        QCOMPARE(g->GetText(0, 9), QString("125 - Terminal Córdoba"));
        for (int fila = 1; fila <= 9; ++fila)
            for (int col = 1; col <= fila; ++col)
                QCOMPARE(Fondo(*w, col, fila), GrillaTramos::ColorNoTramo());
        QCOMPARE(Texto(*w, "101", "117"), QString("(2d)"));
        QCOMPARE(Fondo(*w, Posicion(*w, "117"), 1), QColor(255, 0, 0));
        QCOMPARE(Texto(*w, "101", "137"), QString("5 (48h)"));
        QCOMPARE(Fondo(*w, Posicion(*w, "137"), 1), ColorDeWindows(16765088));
        QCOMPARE(Fondo(*w, 3, 2), GrillaTramos::kAbierto);

        QCOMPARE(w->cmbAgenciasGrupos->count(), 4);
        QCOMPARE(w->cmbAgenciasGrupos->itemText(0), QString("(Todas las agencias)"));
        QCOMPARE(w->cmbAgenciasGrupos->itemData(0).toInt(), -1);
        QCOMPARE(w->cmbAgenciasGrupos->itemText(3), QString("5 - Agencias del interior"));
        QCOMPARE(w->cmbAgenciasGrupos->itemData(3).toInt(), 16765088);
        QCOMPARE(w->lblGrupoReferencia->text(), QString("(Todas las agencias)"));
        QCOMPARE(w->lblGrupoReferencia->palette().color(QPalette::Window), QColor(255, 0, 0));
        w->cmbAgenciasGrupos->setCurrentIndex(3);
        QCOMPARE(w->lblGrupoReferencia->text(), QString("5 Agencias del interior"));
        QCOMPARE(w->lblGrupoReferencia->palette().color(QPalette::Window), ColorDeWindows(16765088));

        QCOMPARE(w->Tramos().Ayuda(Posicion(*w, "137"), 1),
                 QString("101 - Retiro - Terminal de Ómnibus ---> 137 - Terminal Rosario"));
        QCOMPARE(w->Tramos().Ayuda(2, 0), QString("117 - Terminal Zárate"));
    }

    void elTextoDeUnCierre_data()
    {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("unidadLeida");
        QTest::newRow("un grupo en horas") << "5" << "48" << "h" << "5 (48h)" << "H";
        QTest::newRow("todas en días") << "0" << "2" << "d" << "(2d)" << "D";
        QTest::newRow("cero es en horas") << "12" << "0" << "h" << "12 (0h)" << "H";
        QTest::newRow("negativo en minutos") << "3" << "-30" << "m" << "3 (-30m)" << "M";
    }
    void elTextoDeUnCierre()
    {
        QFETCH(QString, grupo);
        QFETCH(QString, cantidad);
        QFETCH(QString, unidad);
        QFETCH(QString, texto);
        QFETCH(QString, unidadLeida);
        QCOMPARE(GrillaTramos::TextoCierre(grupo, cantidad, unidad), texto);
        const GrillaTramos::Cierre c = GrillaTramos::LeerCierre(texto);
        QCOMPARE(c.Grupo, grupo);
        QCOMPARE(c.Cantidad, cantidad);
        QCOMPARE(c.Unidad, unidadLeida);
    }

    // Five stops: what each selection names, the cells on and below the diagonal never among them.
    void lasFormasDeLaSeleccion_data()
    {
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("r1");
        QTest::addColumn<int>("r2");
        QTest::addColumn<bool>("intermedios");
        QTest::addColumn<QList<QPoint>>("celdas");
        QTest::newRow("toda la grilla") << -1 << -1 << -1 << -1 << false
                                        << P({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {3, 2}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {5, 4}});
        QTest::newRow("la columna de la primera parada") << 1 << 1 << -1 << -1 << false << QList<QPoint>();
        QTest::newRow("una columna") << 3 << 3 << -1 << -1 << false << P({{3, 1}, {3, 2}});
        QTest::newRow("la fila de la última parada") << -1 << -1 << 5 << 5 << false << QList<QPoint>();
        QTest::newRow("una fila") << -1 << -1 << 2 << 2 << false << P({{3, 2}, {4, 2}, {5, 2}});
        QTest::newRow("varias columnas") << 2 << 3 << -1 << -1 << false << P({{2, 1}, {3, 1}, {3, 2}});
        QTest::newRow("un tramo de paradas") << -1 << -1 << 2 << 4 << false << P({{3, 2}, {4, 2}});
        QTest::newRow("con sus tramos intermedios") << -1 << -1 << 2 << 4 << true << P({{3, 2}, {4, 2}, {4, 3}});
        QTest::newRow("un bloque bajo la diagonal") << 1 << 3 << 2 << 3 << false << P({{3, 2}});
    }
    void lasFormasDeLaSeleccion()
    {
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, r1);
        QFETCH(int, r2);
        QFETCH(bool, intermedios);
        QFETCH(QList<QPoint>, celdas);
        QCOMPARE(GrillaTramos::CeldasDeBloque({c1, c2, r1, r2}, 5, intermedios), celdas);
    }

    // A stored closure lands at every position of its origin, on the first later position of its destination.
    void losCierresGuardadosConParadasRepetidas()
    {
        vaSpread g;
        GrillaTramos t(&g);
        t.Armar({{"101", "Retiro"}, {"137", "Rosario"}, {"101", "Retiro"}, {"125", "Córdoba"}});
        QCOMPARE(t.PonerCierre("101", "125", "(2d)", Qt::red), 2);
        QVERIFY(t.Cerrado(4, 1));
        QVERIFY(t.Cerrado(4, 3));
        QCOMPARE(t.PonerCierre("137", "101", "(1h)", Qt::red), 1);
        QVERIFY(t.Cerrado(3, 2));
        QCOMPARE(t.PonerCierre("125", "101", "(1h)", Qt::red), 0);
        QCOMPARE(t.PonerCierre("10", "125", "(1h)", Qt::red), 0);
        // A size the user gives one stop goes to all.
        g.horizontalHeader()->resizeSection(1, 120);
        QCOMPARE(g.ColWidth(1), g.ColWidth(4));
        QCOMPARE(g.ColWidth(3), g.ColWidth(2));
    }

    // The stops' grid outliving its helper keeps no connection to it: a size
    // changed afterwards reaches nothing.
    void laGrillaSinSuAyudanteNoLoLlama()
    {
        vaSpread g;
        {
            GrillaTramos t(&g);
            t.Armar({{"101", "Retiro"}, {"137", "Rosario"}});
        }
        const double ancho = g.ColWidth(2);
        g.horizontalHeader()->resizeSection(0, g.horizontalHeader()->sectionSize(0) + 40);
        QCOMPARE(g.ColWidth(2), ancho);
        QVERIFY(!QObject::disconnect(&g, &vaSpread::RowHeightChange, nullptr, nullptr));
    }

    // On screen, at the demo's model of most stops (nine or more) and at its
    // model of fewest: every stop column is at least five characters and as
    // wide as the longest closed text ("5 (48h)"), every one is in sight
    // beside the row headers, and a header is cut only when the columns fill
    // the pane (with few stops every header is whole); a stop's name is in
    // its header's tip.
    void lasColumnasDeParadasEntranEnLaVentana_data()
    {
        QTest::addColumn<bool>("muchas");
        QTest::newRow("el modelo de más paradas") << true;
        QTest::newRow("el modelo de menos paradas") << false;
    }
    void lasColumnasDeParadasEntranEnLaVentana()
    {
        QFETCH(bool, muchas);
        PlanificacionDePrueba p;
        const QString modelo = p.Valor(
            QStringLiteral("SELECT m.Modelo FROM Modelos m JOIN RecorridosParadas rp ON rp.Recorrido = m.Recorrido "
                           "WHERE m.Empresa = 'ZOL' GROUP BY m.Modelo HAVING count(*) >= 2 ORDER BY count(*) %1, m.Modelo LIMIT 1")
                .arg(muchas ? QStringLiteral("DESC") : QStringLiteral("ASC")));
        QVERIFY2(!modelo.isEmpty(), "the demo has no model of Zolm with a journey");
        auto w = Abrir(modelo);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(w->width() <= 1366 && w->height() <= 768);
        vaSpread* g = w->grdParadas;
        const int n = g->MaxCols();
        if (muchas)
            QVERIFY2(n >= 9, qPrintable(QStringLiteral("the demo's longest journey has %1 stops").arg(n)));
        const QHeaderView* cabecera = g->horizontalHeader();
        int total = 0, cortadas = 0;
        for (int col = 1; col <= n; ++col) {
            QVERIFY(g->ColWidth(col) >= 5.0);
            QVERIFY(g->fontMetrics().horizontalAdvance(QStringLiteral("5 (48h)")) < g->columnWidth(col - 1));
            total += g->columnWidth(col - 1);
            if (Plataforma::AnchoCabecera(cabecera, g->GetText(col, 0), g->Efectivo(col, 0).fuente) > g->columnWidth(col - 1))
                ++cortadas;
        }
        QVERIFY(g->viewport()->geometry().contains(g->RectanguloCelda(n, 1)));
        if (!muchas)
            QCOMPARE(cortadas, 0);
        if (cortadas > 0)
            QVERIFY2(total >= g->viewport()->width() - n, qPrintable(QStringLiteral("%1 headers cut, %2 of %3 pixels used")
                                                                       .arg(cortadas).arg(total).arg(g->viewport()->width())));
        QVERIFY(Usuario::ClicCelda(g, n, 1));
        QCOMPARE(w->Tramos().Ayuda(n, 1), g->GetText(1, 0) + QStringLiteral(" ---> ") + g->GetText(n, 0));
    }

    // A width the planner gives one stop column goes to all of them and stays
    // when the window grows.
    void elAnchoQueDaElUsuarioQueda()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        vaSpread* g = w->grdParadas;
        QHeaderView* cabecera = g->horizontalHeader();
        const int ancho = cabecera->sectionSize(2) - 20;
        const QPoint borde(cabecera->sectionViewportPosition(2) + cabecera->sectionSize(2) - 1, cabecera->height() / 2);
        QTest::mousePress(cabecera->viewport(), Qt::LeftButton, {}, borde);
        QTest::mouseMove(cabecera->viewport(), borde - QPoint(20, 0));
        QTest::mouseRelease(cabecera->viewport(), Qt::LeftButton, {}, borde - QPoint(20, 0));
        QTRY_COMPARE(cabecera->sectionSize(2), ancho);
        for (int col = 1; col <= g->MaxCols(); ++col)
            QCOMPARE(cabecera->sectionSize(col - 1), ancho);
        w->resize(w->width() - 100, w->height());
        Usuario::Asentar();
        QCOMPARE(cabecera->sectionSize(0), ancho);
    }

    // Closing a stretch with the chosen group and time, reopening a cell, closing it again with another group.
    void inhabilitarYHabilitar()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        w->cmbAgenciasGrupos->setCurrentIndex(2);
        w->fpHorasAntes->SetValor(3);
        w->cmbTipoTiempo->setCurrentText("Dias");
        QCOMPARE(w->TextoCierre(), QString("2 (3d)"));
        w->grdParadas->SetSelection(1, 2, 9, 4);   // the rows of stops 2 to 4
        w->Marcar(true);
        QCOMPARE(w->grdParadas->GetText(3, 2), QString("2 (3d)"));
        QCOMPARE(w->grdParadas->GetText(4, 2), QString("2 (3d)"));
        QVERIFY(w->grdParadas->GetText(4, 3).isEmpty());
        QCOMPARE(Fondo(*w, 3, 2), ColorDeWindows(10551295));
        QVERIFY(w->grdParadas->GetText(2, 2).isEmpty());
        QCOMPARE(Fondo(*w, 2, 2), GrillaTramos::ColorNoTramo());

        w->grdParadas->SetSelection(3, 2, 3, 2);
        w->Marcar(false);
        QVERIFY(w->grdParadas->GetText(3, 2).isEmpty());
        QCOMPARE(Fondo(*w, 3, 2), GrillaTramos::kAbierto);
        w->cmbAgenciasGrupos->setCurrentIndex(0);
        w->fpHorasAntes->SetValor(0);
        QCOMPARE(w->TextoCierre(), QString("(0h)"));
        w->grdParadas->SetSelection(3, 2, 3, 2);
        w->Marcar(true);
        QCOMPARE(w->grdParadas->GetText(3, 2), QString("(0h)"));
        QCOMPARE(Fondo(*w, 3, 2), QColor(255, 0, 0));
    }

    // Every closed section as one row after the clear call, the release field's value in each, then the apply call.
    void aplicarEnviaLosTramosCerrados()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Elegir(w->cmbAgenciasGrupos, w->cmbAgenciasGrupos->itemText(1)));
        QVERIFY(Tipear(w->fpHorasAntes, "-5"));
        QVERIFY(Usuario::Elegir(w->cmbTipoTiempo, "Minutos"));
        Cerrar(*w, 3, 2);
        QVERIFY(Tipear(w->fpHorasAntes, "7"));
        p.odbc.Textos.clear();
        Aplicar(*w);
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"Confirma la actualizacion de paradas inhabilitadas para los servicios generados a partir del "
                              "modelo 1001?",
                              "Se han realizado las modificaciones con éxito"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
        QCOMPARE(p.odbc.Textos.size(), 1);
        const auto llamadas = p.Llamadas();
        QCOMPARE(llamadas.first().procedimiento, QString("Modelos_Paradas_Inhab_Tmp_Delete"));
        QCOMPARE(llamadas.size(), 5);
        QCOMPARE(llamadas[3].argumentos.value(7), QString("7"));
        QCOMPARE(llamadas[4].procedimiento, QString("Modelos_Paradas_Inhab_Alta"));
        QVERIFY(w->isHidden());
        QCOMPARE(p.Valor("SELECT group_concat(Origen || '-' || Destino || ':' || Grupo || TiempoTipo || TiempoCantidad, ',') "
                         "FROM (SELECT * FROM ModelosParadasInhabilitadas WHERE Modelo = '1001' ORDER BY Origen, Destino)"),
                 QString("101-117:0D2,101-137:5H48,117-116:1M-5"));
        // The model's coming services close the same sections.
        QVERIFY(p.Valor("SELECT count(*) FROM ServiciosTramosInhabilitados t JOIN Servicios s ON s.ServicioId = t.ServicioId "
                        "WHERE s.Servicio = '1001' AND t.Origen = 117 AND t.Destino = 116")
                    .toInt() > 0);
    }

    // The release time typed on both sides of its bounds (72 either way).
    void elTiempoDeLiberacion_data()
    {
        QTest::addColumn<QString>("tipeado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("72") << "72" << "";
        QTest::newRow("73") << "73" << "El valor no puede superar 72.";
        QTest::newRow("-72") << "-72" << "";
        QTest::newRow("-73") << "-73" << "El valor no puede ser menor que -72.";
        QTest::newRow("cero") << "0" << "";
    }
    void elTiempoDeLiberacion()
    {
        QFETCH(QString, tipeado);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Escribir(w->fpHorasAntes, tipeado));
        QVERIFY(Usuario::Tab());
        if (!mensaje.isEmpty()) {
            QTRY_COMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QCOMPARE(Usuario::Foco(), w->fpHorasAntes);
            return;
        }
        Cerrar(*w, 3, 2);
        Aplicar(*w);
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Se han realizado las modificaciones con éxito"));
        QCOMPARE(p.Valor("SELECT TiempoCantidad FROM ModelosParadasInhabilitadas WHERE Modelo = '1001' AND Origen = 117 "
                         "AND Destino = 116"),
                 tipeado);
    }

    // No, nothing sent; a model without stops says so.
    void lasNegativas()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        p.odbc.Textos.clear();
        Aplicar(*w, vb::vbNo);
        QVERIFY(p.odbc.Textos.isEmpty());
        QVERIFY(w->isVisible());

        auto vacio = Abrir("9999");
        QCOMPARE(vacio->grdParadas->MaxRows(), 0);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Mostrar(vacio.get()));
        QVERIFY(Usuario::Pulsar(vacio->cmdAplicar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El servicio no tiene paradas para inhabilitar"});
    }

    // The server refuses the apply call (its answer with its code, an
    // error, an error in a row's call, its own check when another user
    // removed the group meanwhile): the refusal alone after the question,
    // the window with the section closed, the model's and its services'
    // closures as they were; the next "&Aplicar" stores them.
    void laAplicacionRechazadaPorElServidor_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        using F = RechazoServidor::Forma;
        QTest::newRow("con su respuesta") << "Modelos_Paradas_Inhab_Alta" << int(F::Respuesta)
                                          << "Otro planificador cambió los cierres 7";
        QTest::newRow("con un error") << "Modelos_Paradas_Inhab_Alta" << int(F::Error) << "Otro planificador cambió los cierres";
        QTest::newRow("un error en una fila") << "Modelos_Paradas_Inhab_Tmp_Insert" << int(F::Error)
                                              << "Otro planificador cambió los cierres";
        QTest::newRow("otro usuario borra el grupo") << "" << 0 << "No existe el grupo de agencias 5 3";
    }
    void laAplicacionRechazadaPorElServidor()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        Cerrar(*w, 3, 2);
        const QString cerrada = w->grdParadas->GetText(3, 2);
        const QString antes = Cierres(p);
        {
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            if (procedimiento.isEmpty())
                otro.emplace("Modelos_Paradas_Inhab_Alta",
                             [&] { p.Sql("DELETE FROM AgenciasGrupos WHERE Empresa = 'ZOL' AND Grupo = 5"); });
            else
                r.emplace(procedimiento, mensaje.section(" 7", 0, 0), RechazoServidor::Forma(forma), 7)
                    .DesdeLaLlamada(procedimiento.contains("_Tmp_") ? 2 : 1);
            Aplicar(*w);
        }
        QCOMPARE(Pruebas::TomarTextosMostrados().mid(1), QStringList{mensaje});
        QVERIFY(w->isVisible());
        QVERIFY(w->prbGrabar->isHidden());
        QCOMPARE(w->grdParadas->GetText(3, 2), cerrada);
        QCOMPARE(Cierres(p), antes);
        if (procedimiento.isEmpty())
            return;
        Aplicar(*w);
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Se han realizado las modificaciones con éxito"));
        QVERIFY(w->isHidden());
        QVERIFY(p.Valor("SELECT count(*) FROM ModelosParadasInhabilitadas WHERE Modelo = '1001' AND Origen = 117 AND Destino = 116")
                == "1");
    }

    // A batch past 128,000 characters goes in parts: the clear call only in the first, the apply call only in the last.
    void unaGrabacionGrandeVaEnPartes()
    {
        PlanificacionDePrueba p;
        p.app.Usuario = QString(5000, QLatin1Char('U'));
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        w->grdParadas->SetSelection(1, 1, 9, 9);   // the whole grid, as a drag of the mouse takes it
        QVERIFY(Usuario::Pulsar(w->cmdMarcar));
        p.odbc.Textos.clear();
        Aplicar(*w);
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Se han realizado las modificaciones con éxito"));
        QVERIFY(p.odbc.Textos.size() >= 2);
        int filas = 0;
        for (int i = 0; i < p.odbc.Textos.size(); ++i) {
            const auto partes = LlamadasDe(p.odbc.Textos[i]);
            const bool primera = i == 0, ultima = i == p.odbc.Textos.size() - 1;
            QCOMPARE(partes.first().procedimiento == "Modelos_Paradas_Inhab_Tmp_Delete", primera);
            QCOMPARE(partes.last().procedimiento == "Modelos_Paradas_Inhab_Alta", ultima);
            for (const auto& l : partes)
                filas += l.procedimiento == "Modelos_Paradas_Inhab_Tmp_Insert" ? 1 : 0;
            if (!ultima)
                QVERIFY(p.odbc.Textos[i].size() > 128000);
        }
        QCOMPARE(filas, 36);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosParadasInhabilitadas WHERE Modelo = '1001'"), QString("36"));
    }

    // A part that fails stops the save with the driver's message and the
    // window's own; the window keeps its marks and nothing is applied.
    void unaParteQueFalla()
    {
        PlanificacionDePrueba p;
        p.app.Usuario = QString(5000, QLatin1Char('U'));
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        w->grdParadas->SetSelection(1, 1, 9, 9);   // the whole grid, as a drag of the mouse takes it
        QVERIFY(Usuario::Pulsar(w->cmdMarcar));
        const QString antes = Cierres(p);
        p.odbc.Textos.clear();
        {
            RechazoServidor r("Modelos_Paradas_Inhab_Tmp_Insert", "Falla de la temporal", RechazoServidor::Forma::Error);
            Aplicar(*w);
        }
        QCOMPARE(Pruebas::TextosMostrados().mid(1),
                 (QStringList{"Falla de la temporal", "Ha ocurrido un error en la grabación de la temporal de Agencias Grupos"}));
        QCOMPARE(p.odbc.Textos.size(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(w->prbGrabar->isHidden());
        QCOMPARE(w->grdParadas->GetText(3, 2), w->TextoCierre());
        QCOMPARE(Cierres(p), antes);
    }

    // The groups' window changes the combo; cells closed before keep their colours.
    void losGruposDeAgencias()
    {
        PlanificacionDePrueba p;
        auto w = Abrir();
        const QColor antes = Fondo(*w, Posicion(*w, "137"), 1);
        Plataforma::GanchoModal::Guionar("frmAgenciasGrupos", [&p](QWidget* g) {
            QCOMPARE(g->property("Empresa").toString(), QString("ZOL"));
            p.Sql("INSERT INTO AgenciasGrupos (Empresa, Grupo, Descripcion, Color) VALUES ('ZOL', 7, 'Nuevas', 65280)");
            p.Sql("UPDATE AgenciasGrupos SET Color = 255 WHERE Empresa = 'ZOL' AND Grupo = 5");
            g->hide();
        });
        w->cmbAgenciasGrupos->setCurrentIndex(2);
        w->cmdGrupos->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmAgenciasGrupos"});
        QCOMPARE(p.Llamadas("Agencias_Grupos_Grilla").size(), 1);
        QCOMPARE(w->cmbAgenciasGrupos->count(), 5);
        QCOMPARE(w->cmbAgenciasGrupos->itemText(4), QString("7 - Nuevas"));
        QCOMPARE(w->cmbAgenciasGrupos->currentIndex(), 0);
        QCOMPARE(w->lblGrupoReferencia->text(), QString("(Todas las agencias)"));
        QCOMPARE(Fondo(*w, Posicion(*w, "137"), 1), antes);
    }
};

} // namespace tst_ParadasInhabilitadasModeloInterno

using tst_ParadasInhabilitadasModeloInterno::PruebaParadasInhabilitadasModelo;
ZOLM_PRUEBA(PruebaParadasInhabilitadasModelo)
#include "tst_ParadasInhabilitadasModelo.moc"

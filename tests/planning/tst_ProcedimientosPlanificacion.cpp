// The planning procedures of the embedded server: the rules they enforce
// whoever calls them (several programs share one database), the search's
// filters and the itinerary's times.

#include "PlanificacionDePrueba.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"

// Runs the planning procedures straight through the application object, with no dialog in between,
// and checks what each one answers. Every test builds its own PlanificacionDePrueba, so a data row
// meets the models as that fixture sets them up and not as another row left them. The rows carry
// either the finished text of a call or the arguments from which the test builds it. The answers
// are read as a code with its message, as grid cells, as a return value or as rows left in the
// tables.
class PruebaProcedimientosPlanificacion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasReglasDeLosEstadosDelModelo_data()
    {
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        // Builds the finished call text, since the data column is a string. The defaults make a
        // plain cancellation, so each row states just what departs from it: a blank comment, or
        // action "D" to enable again.
        auto anular = [](const char* modelo, const char* comentario = "Baja", const char* accion = "A") {
            return Llamada("Modelos_Anular").Texto("ZOL").Texto(modelo).Texto(comentario).Texto(accion).Texto("SUPERV").Sql();
        };
        // The company is a parameter here because one rule depends on it: ZOL refuses to activate
        // a model without a return, RPA accepts it.
        auto estado = [](const char* empresa, const char* modelo, const char* nuevo) {
            return Llamada("Modelos_Estado_Cambiar").Texto(empresa).Texto(modelo).Texto(nuevo).Sql();
        };
        QTest::newRow("anular un activo") << anular("4003") << 5 << "No se puede anular un modelo activo";
        QTest::newRow("anular uno con vuelta") << anular("1010") << 6 << "No se puede anular un modelo asociado a una vuelta";
        QTest::newRow("anular un pre-vinculado") << anular("4007") << 7 << "No se puede anular un modelo pre-vinculado";
        // A single space counts as no comment. The same blank is accepted with action "D": the row
        // that enables 2009 again gets code 0.
        QTest::newRow("anular sin comentario") << anular("4005", " ") << 8 << "Debe ingresar algun comentario";
        QTest::newRow("anular un anulado") << anular("1011") << 3 << "El modelo 1011 ya está anulado";
        // Enabling is checked against the model's state: 4005 is not cancelled, so "D" gives 4,
        // while the same model with "A" and a comment gives 0.
        QTest::newRow("habilitar uno vigente") << anular("4005", " ", "D") << 4 << "El modelo 4005 no está anulado";
        QTest::newRow("anular") << anular("4005") << 0 << "El modelo 4005 fue anulado";
        QTest::newRow("habilitar") << anular("2009", " ", "D") << 0 << "El modelo 2009 fue habilitado";
        // 2009 has to start out cancelled for this row as well as for the one that enables it.
        // That holds because Qt runs the test body, and so builds the fixture, once per row.
        QTest::newRow("activar un anulado") << estado("ZOL", "2009", "AC") << 3 << "No se puede activar un modelo anulado";
        QTest::newRow("activar un vencido") << estado("RPA", "6102", "AC") << 4 << "La vigencia del modelo 6102 ha finalizado";
        QTest::newRow("activar sin vuelta donde se exige")
            << estado("ZOL", "4005", "AC") << 5 << "La empresa 'ZOL' no permite la Activación de Modelos sin viculación Ida/Vuelta";
        QTest::newRow("activar sin vuelta donde se permite") << estado("RPA", "8005", "AC") << 0 << "";
        // The new state goes in lower case here and is still accepted.
        QTest::newRow("desactivar") << estado("ZOL", "4003", "in") << 0 << "";
    }
    void lasReglasDeLosEstadosDelModelo()
    {
        QFETCH(QString, llamada);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        // The text is complete already, so it is wrapped as a literal and not built up again from
        // arguments.
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(p.app, Sentencia::Literal(llamada), {1, 2});
        // Asked first, so that a call without any answer fails here and not as a puzzling
        // difference in the code.
        QVERIFY(r.EstadoRespuesta() != RespuestaGrabacion::Estado::SinRespuesta);
        QCOMPARE(r.Codigo(), codigo);
        QCOMPARE(r.Mensaje(), mensaje);
    }

    void lasPreVinculaciones_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("modelo1");
        QTest::addColumn<QString>("modelo2");
        QTest::addColumn<int>("codigo");
        QTest::newRow("un modelo ya pre-vinculado") << "A" << "4005" << "4009" << 5;
        QTest::newRow("un modelo con vuelta") << "A" << "4005" << "1001" << 6;
        QTest::newRow("consigo mismo") << "A" << "4005" << "4005" << 4;
        QTest::newRow("dos libres") << "A" << "4005" << "5101" << 0;
        // Sends the id of the link stored for 4007 with two models that are not its own. The
        // procedure has to compare the models with the id, and answers 2 without removing
        // anything.
        QTest::newRow("quitar otros modelos con su id") << "B" << "4005" << "5104" << 2;
        QTest::newRow("quitar la que existe") << "B" << "4007" << "4009" << 0;
    }
    void lasPreVinculaciones()
    {
        QFETCH(QString, accion);
        QFETCH(QString, modelo1);
        QFETCH(QString, modelo2);
        QFETCH(int, codigo);
        PlanificacionDePrueba p;
        // Adding has no id yet and sends 0. Removing reads the id stored for 4007, also in the row
        // that names other models, so that the refusal there comes from the models and not from an
        // unknown id.
        const int id = accion == "A" ? 0 : p.Valor("SELECT ModelosPreVinculacionId FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'").toInt();
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
            p.app, Llamada("Modelos_PreVincular_Agencias_Stock_ABM").Texto(accion).Entero(id).Texto("ZOL").Texto(modelo1)
                       .Texto(modelo2).Texto("SUPERV"));
        QCOMPARE(r.Codigo(), codigo);
        // The return value says the same to EjecutarSQL's callers.
        if (codigo == 0 && accion == "B") {
            // Looks in the table as well, because code 0 alone would not show that the link is
            // gone.
            QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("0"));
            // Removing it again, once gone, is no failure.
            QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Modelos_PreVincular_Agencias_Stock_ABM").Texto("B").Entero(id)
                                           .Texto("ZOL").Texto("4007").Texto("4009").Texto("SUPERV")),
                     0);
        }
    }

    void laBusquedaFiltraPorLosExtremosYLosPasos_data()
    {
        QTest::addColumn<QStringList>("filtros");   // region origin, region destination, origin, destination, passes, line
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("valor");
        QTest::newRow("destino Córdoba") << QStringList{"", "", "", "125", "", ""} << "Des" << "COR";
        QTest::newRow("desde Mendoza") << QStringList{"MZA", "", "", "", "", ""} << "Ori" << "MDZ";
        QTest::newRow("línea L020") << QStringList{"", "", "", "", "", "L020"} << "Linea" << "L020";
        // A stop along the way has no column of its own in the grid. The empty value sends the
        // test to the list of journeys that pass through 137.
        QTest::newRow("pasa por Rosario") << QStringList{"", "", "", "", "137", ""} << "Reco" << "";
    }
    void laBusquedaFiltraPorLosExtremosYLosPasos()
    {
        QFETCH(QStringList, filtros);
        QFETCH(QString, columna);
        QFETCH(QString, valor);
        PlanificacionDePrueba p;
        vaSpread g;
        Llamada busqueda("Modelos_Grilla9");
        // The four leading arguments; the fourth, "1", turns the geographic filters on. The six
        // filters and one closing blank follow, eleven in all, and their order is what gives each
        // one its meaning.
        busqueda.Texto("ZOL").Texto("0").Texto("").Texto("1");
        for (const QString& f : filtros)
            busqueda.Texto(f);
        busqueda.Texto("");
        p.app.CargarSQL(&g, busqueda, false, true);
        // Without this an empty grid would skip the loop and pass with nothing compared.
        QVERIFY(g.MaxRows() > 0);
        for (int f = 1; f <= g.MaxRows(); ++f) {
            if (!valor.isEmpty())
                QCOMPARE(Celda(&g, columna, f), valor);
            else   // journeys through Rosario: 101, 102, 105, 106
                QVERIFY(QStringList({"101", "102", "105", "106"}).contains(Celda(&g, "Reco", f)));
        }
        // Without the geographic switch, the same filters are ignored.
        Llamada sinFiltro("Modelos_Grilla9");
        sinFiltro.Texto("ZOL").Texto("0").Texto("").Texto("0");
        for (const QString& f : filtros)
            sinFiltro.Texto(f);
        sinFiltro.Texto("");
        vaSpread todos;
        p.app.CargarSQL(&todos, sinFiltro, false, true);
        // Strictly more rows: were the switch not looked at, both searches would return the same
        // number.
        QVERIFY(todos.MaxRows() > g.MaxRows());
    }

    void elItinerarioPasaLaMedianoche()
    {
        PlanificacionDePrueba p;
        vaSpread g;
        // The journey goes as its whole label, code and description, and the departure hour is the
        // base for every time in the grid.
        p.app.CargarSQL(&g, Llamada("Modelos_Recorrido_Grilla2").Texto("ZOL").Texto("101 Retiro - Córdoba por Rosario").Texto("22:30"),
                        false, true);
        QCOMPARE(g.MaxRows(), 9);
        QCOMPARE(Celda(&g, "Loc", 1), QString("101"));
        // The first stop has no arrival and the last no departure, so those two cells are empty.
        QCOMPARE(Celda(&g, "Llega", 1), QString());
        QCOMPARE(Celda(&g, "Sale", 1), QString("22:30"));
        // 85 minutes after 22:30 is still the same evening. The next stop leaves at 01:30, three
        // hours after the start, and the last is reached at 09:30, eleven hours after it: the
        // hours wrap at 24:00 and do not run on to 25:30.
        QCOMPARE(Celda(&g, "Llega", 2), QString("23:55"));
        QCOMPARE(Celda(&g, "Sale", 3), QString("01:30"));
        QCOMPARE(Celda(&g, "Llega", 9), QString("09:30"));
        QCOMPARE(Celda(&g, "Sale", 9), QString());
    }

    // A seat map's code reads alike in every list of models: the board, the
    // printed list and the season simulation write it in two digits.
    void elPlanoSeEscribeIgualEnCadaLista_data()
    {
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("clave");   // the column of the model's code
        QTest::newRow("tablero") << Llamada("Modelos_Grilla9").Texto("ZOL").Texto("0").Texto("").Texto("0").Texto("")
                                        .Texto("").Texto("").Texto("").Texto("").Texto("").Texto("").Sql()
                                 << "Codigo";
        QTest::newRow("listado impreso") << Llamada("Modelos_Reporte").Texto("ZOL").Texto("0").Texto("").Texto("").Sql()
                                         << "Codigo";
        // This procedure takes the company with its name and calls the code column Servicio, hence
        // the column name in each row.
        QTest::newRow("simulación") << Llamada("MODELOS_SIMULACION_GRILLA2").Texto("ZOL Zolm Bus").Sql() << "Servicio";
    }
    void elPlanoSeEscribeIgualEnCadaLista()
    {
        QFETCH(QString, llamada);
        QFETCH(QString, clave);
        PlanificacionDePrueba p;
        // 1003 runs on seat map 1, 5104 on 41; both simulated for tomorrow.
        p.Sql("INSERT INTO ModelosSimulacion (Empresa, Modelo, Fecha, Activa, AltaFecha) "
              "SELECT Empresa, Modelo, date(getdate(), '+1 day') || ' ' || Hora || ':00', 1, getdate() FROM Modelos "
              "WHERE Empresa = 'ZOL' AND Modelo IN ('1003', '5104')");
        // Checks the premise: the tables hold 1 and 41 without padding, so a "01" in the list can
        // only come from the procedure.
        QCOMPARE(p.Valor("SELECT group_concat(Distribucion, '/') FROM (SELECT Distribucion FROM Modelos "
                         "WHERE Empresa = 'ZOL' AND Modelo IN ('1003', '5104') ORDER BY Modelo)"),
                 QString("1/41"));
        vaSpread g;
        p.app.CargarSQL(&g, Sentencia::Literal(llamada), false, true);
        // Keyed by the trimmed code, so the order of the rows does not matter. A model that is not
        // listed yields an empty value and fails the comparison.
        QMap<QString, QString> planos;
        for (int f = 1; f <= g.MaxRows(); ++f)
            planos[Celda(&g, clave, f).trimmed()] = Celda(&g, "Plano", f);
        QCOMPARE(planos.value("1003"), QString("01"));
        QCOMPARE(planos.value("5104"), QString("41"));
    }

    void lasCalidadesDeUnPlanoYLosCodigosExistentes_data()
    {
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("calidades");
        QTest::newRow("dos clases") << "01 Doble piso 60 asientos" << "CAM/SEM";
        QTest::newRow("cinco clases") << "03" << "SUI/CAM/CCO/EJE/SEM";
        // A map with one class answers with an empty text, not with the name of that class.
        QTest::newRow("una clase") << "02 Piso simple 44 semicama" << "";
        QTest::newRow("sin plano") << "" << "";
    }
    void lasCalidadesDeUnPlanoYLosCodigosExistentes()
    {
        QFETCH(QString, plano);
        QFETCH(QString, calidades);
        PlanificacionDePrueba p;
        // The map is accepted as a bare code or with its description. The answer is read from the
        // first field of the row this query leaves in the application object.
        QVERIFY(p.app.ConsultarSQL(Llamada("Calidades_Distribuciones").Texto("ZOL").Texto(plano).Texto("")));
        QCOMPARE(p.app.Campo(1).trimmed(), calidades);
        // A code exists per company: 1011 is found in ZOL and not in RPA. It is a cancelled model,
        // and still counts as existing.
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Modelos_Existe").Texto("ZOL Zolm Bus").Texto("1011")), 1);
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Modelos_Existe").Texto("RPA").Texto("1011")), 0);
    }
};

ZOLM_PRUEBA(PruebaProcedimientosPlanificacion)
#include "tst_ProcedimientosPlanificacion.moc"

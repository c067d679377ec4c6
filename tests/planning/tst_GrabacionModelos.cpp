// The model editor's save: the fifteen checks in order with the tab and
// focus each leaves, the batch (its calls in order and the model's 36
// arguments), the meal-type and pre-link questions, and what the editor does
// with each answer: only an answer that says the model was saved closes it.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "PlanificacionDePrueba.h"
#include "platform/RelojSistema.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "server/engine/Procedimientos.h"

namespace {

// What the stand-ins of the model's and the pre-link removal's procedures answer.
struct RespuestaDePrueba {
    bool fila = true;
    QString codigo = QStringLiteral("0");
    QString mensaje;
    bool error = false;
};
RespuestaDePrueba& Respuesta()
{
    static RespuestaDePrueba r;
    return r;
}

QString Cabecera(const QString& nombre, int parametros)
{
    QStringList p;
    for (int i = 1; i <= parametros; ++i)
        p << QStringLiteral("@A%1").arg(i);
    return nombre + QLatin1Char('(') + p.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void Responder(Servidor::Contexto& c)
{
    const RespuestaDePrueba& r = Respuesta();
    if (r.error)
        c.Error(QStringLiteral("Falla de prueba"));
    if (!r.fila)
        return;
    c.FijarVariable("@Codigo", Servidor::Valor::DeTexto(r.codigo));
    c.FijarVariable("@Mensaje", Servidor::Valor::DeTexto(r.mensaje));
    c.Ejecutar(QStringLiteral("SELECT @Codigo AS Error, @Mensaje AS Mensaje"));
}

// A calendar of every day the editor sends, as "year:month=marks" for the months with a mark.
QStringList Marcas(const QList<LlamadaVista>& periodos)
{
    QStringList marcas;
    for (const LlamadaVista& l : periodos)
        for (int mes = 1; mes <= 12; ++mes)
            if (l.argumentos.value(2 + mes).contains('1'))
                marcas << QStringLiteral("%1:%2=%3").arg(l.argumentos.value(2)).arg(mes).arg(l.argumentos.value(2 + mes));
    return marcas;
}

// The marks of the Mondays of a month between two dates.
QString Lunes(int anio, int mes, QDate desde, QDate hasta)
{
    QString cadena(31, u'0');
    for (QDate d(anio, mes, 1); d.month() == mes; d = d.addDays(1))
        if (d.dayOfWeek() == 1 && d >= desde && d <= hasta)
            cadena[d.day() - 1] = u'1';
    return cadena;
}

} // namespace

class PruebaGrabacionModelos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Servidor::RegistrarProcedimiento(Cabecera(QStringLiteral("Prueba_GrabacionModelo"), 36), Responder);
        Servidor::RegistrarProcedimiento(Cabecera(QStringLiteral("Prueba_RespuestaPreVinculo"), 6), Responder);
        Servidor::RegistrarProcedimiento(QStringLiteral("Prueba_FilasTemporales()"), [](Servidor::Contexto& c) {
            c.Ejecutar(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ModelosPeriodosTmp (Empresa TEXT NOT NULL, Modelo "
                                      "TEXT NOT NULL, Anio INT NOT NULL, Mes01 TEXT, Mes02 TEXT, Mes03 TEXT, Mes04 TEXT, "
                                      "Mes05 TEXT, Mes06 TEXT, Mes07 TEXT, Mes08 TEXT, Mes09 TEXT, Mes10 TEXT, Mes11 TEXT, "
                                      "Mes12 TEXT)"));
            c.Ejecutar(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS DescuentosServiciosTmp (Empresa TEXT NOT NULL, Tipo TEXT NOT NULL)"));
            c.Ejecutar(QStringLiteral("SELECT (SELECT count(*) FROM ModelosPeriodosTmp) + (SELECT count(*) FROM "
                                      "DescuentosServiciosTmp) AS Filas"));
        });
    }
    void init() { Respuesta() = RespuestaDePrueba(); }

    // Each row breaks one field of a model that passes every check.
    void lasQuinceComprobacionesEnOrden_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("pestana");
        QTest::addColumn<QString>("foco");
        const QString queda;   // the focus stays where it was
        QTest::newRow("1 código de dos") << 1 << "Por Favor, Ingrese Código de Servicio de cuatro caracteres" << 0 << "txtCodigo";
        QTest::newRow("2 sin hora") << 2 << "Por Favor, Ingrese una hora de partida" << 0 << "fpHora";
        QTest::newRow("3 recorrido ajeno") << 3 << "Por favor, Ingrese un Código de Camino" << 0 << "cmbRecorrido";
        QTest::newRow("4 sin plano") << 4 << "Por favor, Ingrese un Código de Distribución de Asientos" << 0 << "cmbPlanoMicro";
        QTest::newRow("5 sin calidad") << 5 << "Por favor, Ingrese Código de Calidad" << 0 << "cmbCalidad";
        QTest::newRow("5 calidad sobre un plano con calidades")
            << 50
            << "La distribución seleccionada ya tiene calidades asociadas.\rPor favor, cambie la distribución o no asigne "
               "calidad al modelo."
            << 0 << "cmbCalidad";
        QTest::newRow("6 sin tipo de servicio") << 6 << "Por favor, Ingrese un Tipo de Servicio válido" << 0 << "cmbServicioTipo";
        QTest::newRow("7 provincial sin provincia") << 7 << "Por favor, Ingrese una Provincia válida" << 0 << "cmbProvincia";
        QTest::newRow("8 sin transportista") << 8 << "Por favor, Ingrese una Empresa Transportista válida" << 0
                                             << "cmbEmpresaTransportista";
        QTest::newRow("9 sin desde") << 9 << "Por favor, Ingrese una fecha de vigencia de Inicio" << 1 << "txtDesde";
        QTest::newRow("10 sin hasta") << 10 << "Por favor, Ingrese una fecha de vigencia de finalización" << 1 << "txtHasta";
        QTest::newRow("11 sin días") << 11 << "Debe marcar al menos un dia en el calendario" << 1 << queda;
        QTest::newRow("12 puntos no numéricos")
            << 12 << "Debe ingresar un valor numerico en el campo Puntos Adicionales para Pasajeros Frecuentes" << 0 << queda;
        QTest::newRow("13 puntos negativos") << 13 << "La cantidad de puntos ingresada, debe ser mayor a 0 y menor a 10000"
                                             << 0 << queda;
        QTest::newRow("13 puntos de más") << 130 << "La cantidad de puntos ingresada, debe ser mayor a 0 y menor a 10000"
                                          << 0 << queda;
        QTest::newRow("14 sin tipo de tarifa") << 14 << "Debe ingresar un Tipo de Tarifa válido" << 1 << queda;
        QTest::newRow("15 lista automática sin operador") << 15 << "Por favor, ingrese el IdOperador" << 0 << "txtIdOperador";
    }
    void lasQuinceComprobacionesEnOrden()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        QFETCH(int, pestana);
        QFETCH(QString, foco);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        Activar(e.get());
        CompletarNuevo(e.get(), "0600");
        switch (caso) {
        case 1: e->txtCodigo->setText("AB"); break;
        case 2: e->fpHora->SetValue(""); break;
        case 3: e->cmbRecorrido->setEditText("111"); break;   // a journey of the other company
        case 4: e->cmbPlanoMicro->setEditText(""); break;
        case 5: e->cmbCalidad->setEditText(""); break;
        case 50: e->cmbPlanoMicro->setEditText("01"); break;
        case 6: e->cmbServicioTipo->setEditText("X"); break;
        case 7: e->cmbServicioTipo->setEditText("P"); break;
        case 8: e->cmbEmpresaTransportista->setEditText(""); break;
        case 9: e->Calendario.txtDesde->SetValue(""); break;
        case 10: e->Calendario.txtHasta->SetValue(""); break;
        case 11: e->Calendario.chkDias[2]->setChecked(false); break;
        case 12: e->txtPuntosAPF->setText("abc"); break;
        case 13: e->txtPuntosAPF->setText("-1"); break;
        case 130: e->txtPuntosAPF->setText("10001"); break;
        case 14: e->cmbTipoTarifa->setEditText(""); break;
        case 15: e->chkCNRTListaPaxAutom->setChecked(true); break;
        }
        // Where the planner stands: another tab than the one the check goes to
        // (the one it keeps, for the fare type), the focus on a button below them.
        e->tabModelos->setCurrentIndex(caso == 14 ? 1 : pestana == 0 ? 1 : 0);
        e->cmdCancelar->setFocus();
        QApplication::processEvents();
        e->cmdAlta->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).titulo, QString("Atención"));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).icono, int(vb::vbCritical));
        QCOMPARE(e->tabModelos->currentIndex(), pestana);
        QCOMPARE(e->focusWidget()->objectName(), foco.isEmpty() ? QString("cmdCancelar") : foco);
        QVERIFY(p.Llamadas("Modelos_InsUpd15").isEmpty());
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
    }

    void losBordesQuePasan_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("puntos en cero") << 0;
        QTest::newRow("puntos en diez mil") << 1;
        QTest::newRow("nacional sin provincia") << 2;
        QTest::newRow("lista manual sin operador") << 3;
        QTest::newRow("plano con calidades y sin calidad") << 4;
    }
    void losBordesQuePasan()
    {
        QFETCH(int, caso);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        CompletarNuevo(e.get(), "0601");
        switch (caso) {
        case 0: e->txtPuntosAPF->setText("0"); break;
        case 1: e->txtPuntosAPF->setText("10000"); break;
        case 2: e->cmbProvincia->setEditText(""); break;
        case 3: e->chkCNRTListaPaxAutom->setChecked(false); e->txtIdOperador->clear(); break;
        case 4: e->cmbPlanoMicro->setEditText("01"); e->cmbCalidad->setEditText(""); break;
        }
        e->cmdAlta->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        QVERIFY(!e->isVisible());
        QCOMPARE(p.Valor("SELECT count(*) FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '0601'"), QString("1"));
    }

    // Without the right the journey of a saved model cannot be changed: its check passes.
    void unRecorridoDeshabilitadoYVacioPasa()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4005", false);
        QVERIFY(!e->cmbRecorrido->isEnabled());
        e->cmbRecorrido->setEditText("");
        e->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        QCOMPARE(p.Valor("SELECT coalesce(Recorrido, 'ninguno') FROM Modelos WHERE Modelo = '4005'"), QString("ninguno"));
    }

    // The editor checks neither for a saved model; the server does.
    void unModeloGuardadoNoRevisaCodigoNiHora()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4007");
        e->fpHora->SetValue("");
        e->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Falta la hora de partida del modelo", "No se pudo grabar el modelo."}));
        QVERIFY(!p.Llamadas("Modelos_InsUpd15").isEmpty());
    }

    // The whole model in one text: the list header, the discounts ticked,
    // each year of the period, then the model with its 36 arguments.
    void elLoteLlevaTodoEnOrden()
    {
        PlanificacionDePrueba p;
        RelojSistema::AjustarA(QDateTime(QDate(2026, 11, 10), QTime(9, 0)));
        auto e = AbrirEditor(p, "ZOL");
        CompletarNuevo(e.get(), "0602");
        const QDate desde(2026, 11, 15), hasta(2027, 2, 15);
        e->Calendario.txtDesde->SetFecha(desde);
        e->Calendario.txtHasta->SetFecha(hasta);
        e->ModeloPasajeroIntCabecera = {"ZOL", "0602", "Mendoza", "Santiago", "Los Libertadores", "Aduana"};
        e->grdDescuentos->SetText(4, 1, "1");   // DIS
        e->grdDescuentos->SetText(4, 3, "1");   // JUB
        e->cmbCalidadLegal->setEditText("SC");
        e->cmbServiciosTLegal->setEditText("PU");
        e->cmbLineas->setEditText("L010");
        e->cmbPool->setEditText("PCUY");
        e->cmbPlantillas->setEditText("LD");
        e->cmbInfoPlantillas->setEditText("WI");
        e->cmbGruposServicios->setEditText("LARGA Larga distancia diurnos");
        e->cmbCatering->setCurrentIndex(1);
        e->txtComentario->setPlainText("Córdoba");
        e->HorasPactadas->SetValor(11.5);
        e->KmsPactados->SetValor(700);
        e->fpRestringirPorcentaje->SetValor(12.25);
        e->txtOrdenSalida->setText("  Dársena 3 ");
        e->fpCodigoCNRT->SetValor(12345);
        e->chkCNRTListaPaxAutom->setChecked(true);
        e->txtIdOperador->setText("00417");
        e->fpNumeroSalida->SetValor(7);
        e->cmdAlta->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);

        const QList<LlamadaVista> lote = LlamadasDe(p.odbc.Textos.last());
        QStringList nombres;
        for (const LlamadaVista& l : lote)
            nombres << l.procedimiento;
        QCOMPARE(nombres, (QStringList{"Modelos_PasajerosInt_Cabecera_Alta", "Descuentos_Servicios_Tmp_Alta",
                                       "Descuentos_Servicios_Tmp_Alta", "Modelos_Periodos_Alta_tmp",
                                       "Modelos_Periodos_Alta_tmp", "Modelos_InsUpd15"}));
        QCOMPARE(lote[0].argumentos, (QStringList{"ZOL", "0602", "Mendoza", "Santiago", "Los Libertadores", "Aduana"}));
        QCOMPARE(lote[1].argumentos, (QStringList{"ZOL", "DIS"}));
        QCOMPARE(lote[2].argumentos, (QStringList{"ZOL", "JUB"}));
        QCOMPARE(lote[3].argumentos.mid(0, 3), (QStringList{"ZOL", "0602", "2026"}));
        QCOMPARE(lote[4].argumentos.mid(0, 3), (QStringList{"ZOL", "0602", "2027"}));
        QCOMPARE(lote[3].argumentos.size(), 15);
        // Only the period's Mondays run; a month without one sends 31 "0".
        QCOMPARE(Marcas(lote.mid(3, 2)), (QStringList{"2026:11=" + Lunes(2026, 11, desde, hasta),
                                                      "2026:12=" + Lunes(2026, 12, desde, hasta),
                                                      "2027:1=" + Lunes(2027, 1, desde, hasta),
                                                      "2027:2=" + Lunes(2027, 2, desde, hasta)}));
        QCOMPARE(lote[3].argumentos.value(3), QString(31, u'0'));
        const QStringList esperados = {
            "A", "ZOL", "0602", "21:00", "SC Semicama", "SC", "02 Piso simple 44 semicama",
            "101 Retiro - Córdoba por Rosario", "N Nacional", "", "ZOL Zolm Bus", "Córdoba", "11/15/2026", "02/15/2027",
            "0100000", "000000000000", "11.5", "700", "LD Larga distancia diurno", "L010 Buenos Aires - Córdoba", "12.25",
            "SUPERV", "PU", "PCUY Pool Cuyo", "WI WiFi, enchufes y baño", "LARGA", "0", "0", "Dársena 3", "12345", "2",
            "SEM", "1", "GEN", "00417", "7"};
        QCOMPARE(lote[5].argumentos.size(), 36);
        for (int i = 0; i < 36; ++i)
            QVERIFY2(lote[5].argumentos[i] == esperados[i],
                     qPrintable(QStringLiteral("argumento %1: %2").arg(i + 1).arg(lote[5].argumentos[i])));
        // The fixed flag and the automatic list go as numbers.
        QVERIFY(p.odbc.Textos.last().contains("'0', 0, 'Dársena 3'"));
        QVERIFY(p.odbc.Textos.last().contains("'SEM', 1, 'GEN'"));

        // What the server kept.
        QCOMPARE(p.Valor("SELECT Hora || Recorrido || Distribucion || Calidad || TipoServicio || Linea || Pool || Grupo "
                         "|| TarifaTipo || IdOperador || NroOrdenSalida FROM Modelos WHERE Modelo = '0602'"),
                 QString("21:001012SCNL010PCUYLARGAGEN004177"));
        QCOMPARE(p.Valor("SELECT group_concat(Tipo) FROM ModelosDescuentos WHERE Modelo = '0602'"), QString("DIS,JUB"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0602'"), QString("2"));
        QCOMPARE(p.Valor("SELECT Por FROM ModelosPasajerosIntCabecera WHERE Modelo = '0602'"), QString("Los Libertadores"));
        QCOMPARE(p.Valor("SELECT AgenciaTrafico FROM Modelos WHERE Modelo = '0602'"), QString("RET001"));
    }

    // Another planner took the code first: the server refuses, the editor says so and stays.
    void unCodigoTomadoMientrasSeEditaNoSeGraba()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        CompletarNuevo(e.get(), "0603");
        p.Sql("INSERT INTO Modelos (Empresa, Modelo, Hora, VigenciaDesde, VigenciaHasta) VALUES "
              "('ZOL', '0603', '05:00', '2026-01-01', '2026-02-01')");
        e->cmdAlta->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"Ya existe el modelo 0603 de la empresa ZOL", "No se pudo grabar el modelo."}));
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT Hora FROM Modelos WHERE Modelo = '0603'"), QString("05:00"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0603'"), QString("0"));
        // The session keeps no batch row: saving again sends the batch afresh.
        QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_FilasTemporales")));
        QCOMPARE(p.app.Campo(1), QString("0"));
        e->txtCodigo->setText("0604");
        e->cmdAlta->click();
        QVERIFY(e->Exito);
        const QDate hoy = RelojSistema::Hoy();
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0604'").toInt(),
                 hoy.addMonths(6).year() - hoy.year() + 1);
        QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_FilasTemporales")));
        QCOMPARE(p.app.Campo(1), QString("0"));
    }

    // Only an answer that says the model was saved closes the editor.
    void laRespuestaDeLaGrabacion_data()
    {
        QTest::addColumn<bool>("fila");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("exito");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("grabado") << true << "0" << false << true << QStringList();
        QTest::newRow("código negativo") << true << "-1" << false << true << QStringList();
        QTest::newRow("rechazado") << true << "3" << false << false << QStringList{"El servidor no lo acepta"};
        QTest::newRow("sin fila") << false << "" << false << false
                                  << QStringList{"El servidor no confirmó la grabación: el modelo no se grabó."};
        QTest::newRow("código ilegible") << true << "x" << false << false
                                         << QStringList{"El servidor no confirmó la grabación: el modelo no se grabó."};
        QTest::newRow("error del controlador") << true << "0" << true << false
                                               << QStringList{"Falla de prueba", "No se pudo grabar el modelo."};
    }
    void laRespuestaDeLaGrabacion()
    {
        QFETCH(bool, fila);
        QFETCH(QString, codigo);
        QFETCH(bool, error);
        QFETCH(bool, exito);
        QFETCH(QStringList, mensajes);
        PlanificacionDePrueba p;
        Respuesta() = {fila, codigo, QStringLiteral("El servidor no lo acepta"), error};
        p.odbc.Reescribir = [](QString t) {
            return t.replace(QStringLiteral("{Call Modelos_InsUpd15 ("), QStringLiteral("{Call Prueba_GrabacionModelo ("));
        };
        auto e = AbrirEditor(p, "ZOL", "4003");
        Activar(e.get());
        e->txtOrdenSalida->setText("Dársena 9");
        e->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(e->Exito, exito);
        QCOMPARE(e->isVisible(), !exito);
        if (!exito)
            QCOMPARE(e->txtOrdenSalida->text(), QString("Dársena 9"));
    }

    // Meal types first, then the pre-link: "No" to either sends nothing.
    void lasDosPreguntasEnOrden_data()
    {
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("segunda");
        QTest::addColumn<int>("preguntas");
        QTest::newRow("no a las viandas") << int(vb::vbNo) << int(vb::vbYes) << 1;
        QTest::newRow("no a la pre-vinculación") << int(vb::vbYes) << int(vb::vbNo) << 2;
    }
    void lasDosPreguntasEnOrden()
    {
        QFETCH(int, primera);
        QFETCH(int, segunda);
        QFETCH(int, preguntas);
        PlanificacionDePrueba p;
        p.Sql("INSERT INTO ModelosViandas (Empresa, Modelo, OrdenDesde, OrdenHasta, Calidad, TipoVianda) "
              "VALUES ('ZOL', '4007', 1, 3, 'SEM', 'REFRIGERIO')");
        auto e = AbrirEditor(p, "ZOL", "4007");
        QCOMPARE(e->txtCantViandas->text(), QString("1"));
        e->cmbRecorrido->setCurrentIndex(e->cmbRecorrido->findText("103 Retiro - Mendoza por Junín"));
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        Plataforma::GanchoMensajes::Responder(primera);
        Plataforma::GanchoMensajes::Responder(segunda);
        e->cmdModificar->click();
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(cajas.size(), preguntas);
        QCOMPARE(cajas[0].texto, QString("Ha cambiado las calidades o el Recorrido, si existen se borraran los Tipos de "
                                         "Viandas vinculados a los tramos. Desea continuar?"));
        QCOMPARE(cajas[0].titulo, QString("Modificación de Modelo"));
        QCOMPARE(cajas[0].icono, int(vb::vbQuestion));
        if (preguntas == 2)
            QCOMPARE(cajas[1].texto, QString("Ha cambiado el Plano del Micro o el Recorrido, se borraran la Pre-Vinculación "
                                             "con otro Modelo. Desea continuar?"));
        QVERIFY(p.Llamadas("Modelos_InsUpd15").isEmpty());
        QVERIFY(p.Llamadas("Modelos_PreVincular_Agencias_Stock_ABM").isEmpty());
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("1"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosViandas WHERE Modelo = '4007'"), QString("1"));
    }

    void soloCambiarElOrdenNoPreguntaPorLasViandas()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "2001");
        QCOMPARE(e->txtCantViandas->text(), QString("3"));
        e->txtOrdenSalida->setText("Dársena 44");
        e->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosViandas WHERE Modelo = '2001'"), QString("3"));
    }

    // The removal goes in the save's batch, right before the model.
    void otroPlanoQuitaLaPreVinculacionConLaGrabacion()
    {
        PlanificacionDePrueba p;
        const QString id = p.Valor("SELECT ModelosPreVinculacionId FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'");
        auto e = AbrirEditor(p, "ZOL", "4007");
        e->cmbPlanoMicro->setEditText("41");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        e->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{"Se anulo con éxito la Pre-Vinculación."});
        QVERIFY(e->Exito);
        const QList<LlamadaVista> lote = LlamadasDe(p.odbc.Textos.last());
        const qsizetype n = lote.size();
        QCOMPARE(lote[n - 2].procedimiento, QString("Modelos_PreVincular_Agencias_Stock_ABM"));
        QCOMPARE(lote[n - 3].procedimiento, QString("Modelos_Periodos_Alta_tmp"));
        QCOMPARE(lote[n - 2].argumentos,
                 (QStringList{"B", id, "ZOL", "4007", "4009", "SUPERV"}));
        QCOMPARE(lote[n - 1].procedimiento, QString("Modelos_InsUpd15"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("0"));
        QCOMPARE(p.Valor("SELECT Distribucion FROM Modelos WHERE Modelo = '4007'"), QString("41"));
    }

    // The fare type went while the planner edited: the server refuses the
    // model, and the pre-link the batch would have removed stays.
    void unaGrabacionRechazadaConservaLaPreVinculacion()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4007");
        e->cmbPlanoMicro->setEditText("41");
        p.Sql("DELETE FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'GEN'");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        e->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados().mid(1),
                 (QStringList{"Debe ingresar un Tipo de Tarifa válido", "No se pudo grabar el modelo."}));
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("1"));
        QCOMPARE(p.Valor("SELECT Distribucion FROM Modelos WHERE Modelo = '4007'"), QString("2"));
    }

    // Any answer of the removal but 0 is a failure, and nothing of the batch stays.
    void laQuitaDeLaPreVinculacionSinCeroFalla_data()
    {
        QTest::addColumn<bool>("fila");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("uno") << true << "1";
        QTest::newRow("menos uno") << true << "-1";
        QTest::newRow("dos") << true << "2";
        QTest::newRow("sin respuesta") << false << "";
    }
    void laQuitaDeLaPreVinculacionSinCeroFalla()
    {
        QFETCH(bool, fila);
        QFETCH(QString, codigo);
        PlanificacionDePrueba p;
        Respuesta() = {fila, codigo, QString(), false};
        p.odbc.Reescribir = [](QString t) {
            return t.replace(QStringLiteral("{Call Modelos_PreVincular_Agencias_Stock_ABM ("),
                             QStringLiteral("{Call Prueba_RespuestaPreVinculo ("));
        };
        auto e = AbrirEditor(p, "ZOL", "4007");
        e->cmbPlanoMicro->setEditText("41");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        e->cmdModificar->click();
        QVERIFY(Pruebas::TextosMostrados().contains("Ha ocurrido un error durante la anulación de la Pre-Vinculación."));
        QVERIFY(!Pruebas::TextosMostrados().contains("Se anulo con éxito la Pre-Vinculación."));
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("1"));
        QCOMPARE(p.Valor("SELECT Distribucion FROM Modelos WHERE Modelo = '4007'"), QString("2"));
    }
};

ZOLM_PRUEBA(PruebaGrabacionModelos)
#include "tst_GrabacionModelos.moc"

// The model editor's save, driven as the planner drives it: the fifteen
// checks in order with the tab and focus each leaves, the typed fields
// stored together and read back, the validity's and the restriction
// percentage's bounds, the meal-type and pre-link questions, and what the
// editor does with each answer of the server: only an answer that says the
// model was saved closes it.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "planning/model_options/frmModelosPasajeroIntCab.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "server/engine/Procedimientos.h"

namespace {

// The marks of the Mondays of a month between two dates.
QString Lunes(int anio, int mes, QDate desde, QDate hasta)
{
    // The string has 31 places whatever the month, so in shorter months the places past the last
    // day stay "0".
    QString cadena(31, u'0');
    // Both ends of the period count. For November 2026 with a start on Sunday the 15th, the marks
    // fall on the 16th, 23rd and 30th, at indexes 15, 22 and 29. For February 2027 with an end on
    // Monday the 15th, that Monday is still marked.
    for (QDate d(anio, mes, 1); d.month() == mes; d = d.addDays(1))
        if (d.dayOfWeek() == 1 && d >= desde && d <= hasta)
            cadena[d.day() - 1] = u'1';
    return cadena;
}

} // namespace

// The tests judge a save from several sides: the messages shown, the editor's Exito and
// visibility, the procedure calls recorded by the fixture, and the rows read back with SQL. A
// refusal is complete only when all of them agree, since a message alone does not show that
// nothing was stored.
class PruebaGrabacionModelos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The header window the editor leaves loaded goes, as the board makes it go.
    void cleanup()
    {
        // Qt Test runs cleanup after each test and each data row, also when one has failed, so a
        // header window left by one case does not reach the next.
        if (Ventana* v = Ventana::InstanciaViva("frmModelosPasajeroIntCab"))
            v->Descargar();
    }

    void initTestCase()
    {
        // A temporary table can be seen only from the connection that made it, so the count of
        // batch rows has to run as a procedure in the editor's own session. It is registered once,
        // before the first test.
        Servidor::RegistrarProcedimiento(QStringLiteral("Prueba_FilasTemporales()"), [](Servidor::Contexto& c) {
            // The tables are created if they are absent, so the count gives 0 instead of an error
            // in a session that has sent no batch yet.
            c.Ejecutar(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ModelosPeriodosTmp (Empresa TEXT NOT NULL, Modelo "
                                      "TEXT NOT NULL, Anio INT NOT NULL, Mes01 TEXT, Mes02 TEXT, Mes03 TEXT, Mes04 TEXT, "
                                      "Mes05 TEXT, Mes06 TEXT, Mes07 TEXT, Mes08 TEXT, Mes09 TEXT, Mes10 TEXT, Mes11 TEXT, "
                                      "Mes12 TEXT)"));
            c.Ejecutar(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS DescuentosServiciosTmp (Empresa TEXT NOT NULL, Tipo TEXT NOT NULL)"));
            // Both counts are added into one column: a single "0" tells that neither the year rows
            // nor the discounts were left behind.
            c.Ejecutar(QStringLiteral("SELECT (SELECT count(*) FROM ModelosPeriodosTmp) + (SELECT count(*) FROM "
                                      "DescuentosServiciosTmp) AS Filas"));
        });
    }

    // Each row breaks one field of a model that passes every check.
    void lasQuinceComprobacionesEnOrden_data()
    {
        // The number selects the change made by the switch below. 50 and 130 are second ways of
        // failing checks 5 and 13.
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
        // An empty focus name stands for a check that moves to its tab but sends the focus to no
        // field.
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
        // Starts from a model that would be saved as it is, so the one message expected can come
        // only from the field broken next.
        QVERIFY(TeclearNuevo(e.get(), "0600"));
        // An empty text has no characters to type, so the Delete key does the erasing. The Tab
        // then leaves the field, as a planner would before pressing the button.
        const auto borrar = [](QWidget* campo) {
            return Usuario::EscribirSobre(campo, QString()) && Usuario::Tecla(QKeySequence(Qt::Key_Delete)) && Usuario::Tab();
        };
        switch (caso) {
        case 1: QVERIFY(Tipear(e->txtCodigo, "AB")); break;
        case 2: QVERIFY(borrar(e->fpHora)); break;
        // The combos' texts are set: a text that is no item does not survive leaving the combo.
        case 3: e->cmbRecorrido->setEditText("111"); break;   // a journey of the other company
        case 4: e->cmbPlanoMicro->setEditText(""); break;
        case 5: e->cmbCalidad->setEditText(""); break;
        // The model already has a quality, and the seat map with code 01 brings its own. It is the
        // combination that is refused: losBordesQuePasan saves the same map without a quality.
        case 50: QVERIFY(ElegirCodigo(e->cmbPlanoMicro, "01")); break;
        case 6: e->cmbServicioTipo->setEditText("X"); break;
        // The service type becomes provincial while the province is left empty, which is valid for
        // a national one.
        case 7: QVERIFY(ElegirCodigo(e->cmbServicioTipo, "P")); break;
        case 8: e->cmbEmpresaTransportista->setEditText(""); break;
        case 9: QVERIFY(Pestana(e->tabModelos, 1)); QVERIFY(borrar(e->Calendario.txtDesde)); break;
        case 10: QVERIFY(Pestana(e->tabModelos, 1)); QVERIFY(borrar(e->Calendario.txtHasta)); break;
        // Entry 2 is Monday, the only day a model typed by TeclearNuevo runs on: losLosCampos
        // below stores its days as 0100000. Unticking it leaves no day at all.
        case 11: QVERIFY(Pestana(e->tabModelos, 1)); QVERIFY(Usuario::Pulsar(e->Calendario.chkDias[2])); break;
        case 12: QVERIFY(Tipear(e->txtPuntosAPF, "abc")); break;
        case 13: QVERIFY(Tipear(e->txtPuntosAPF, "-1")); break;
        // The first whole number above the limit, as 10000 itself is accepted in
        // losBordesQuePasan.
        case 130: QVERIFY(Tipear(e->txtPuntosAPF, "10001")); break;
        case 14: e->cmbTipoTarifa->setEditText(""); break;
        // Ticking the automatic list is what makes the operator id necessary. The id is still
        // empty, and without the tick that would pass.
        case 15: QVERIFY(Usuario::Pulsar(e->chkCNRTListaPaxAutom)); break;
        }
        // Where the planner stands: another tab than the one the check goes
        // to (the one it keeps, for the fare type); the button pressed keeps the focus.
        QVERIFY(Pestana(e->tabModelos, caso == 14 ? 1 : pestana == 0 ? 1 : 0));
        QVERIFY(Usuario::Pulsar(e->cmdAlta));
        // Exactly one message: the checks stop at the first that fails, so the planner is not
        // shown a string of boxes.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).titulo, QString("Atención"));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).icono, int(vb::vbCritical));
        QCOMPARE(e->tabModelos->currentIndex(), pestana);
        // Where the row names no field, the focus must still be on the button that was pressed.
        QCOMPARE(e->focusWidget()->objectName(), foco.isEmpty() ? QString("cmdAlta") : foco);
        // The refusal comes from the editor itself, before any call to the server.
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
        QVERIFY(TeclearNuevo(e.get(), "0601"));
        switch (caso) {
        case 0: QVERIFY(Tipear(e->txtPuntosAPF, "0")); break;
        case 1: QVERIFY(Tipear(e->txtPuntosAPF, "10000")); break;
        // Nothing is changed here. The case only confirms that the typed model, a national one,
        // has no province, so the save below shows that this passes.
        case 2: QVERIFY(e->cmbProvincia->currentText().isEmpty()); break;
        case 3: QVERIFY(!e->chkCNRTListaPaxAutom->isChecked()); QVERIFY(e->txtIdOperador->text().isEmpty()); break;
        // The quality is emptied before the map with its own qualities is chosen, so the two are
        // never set together, which check 5 refuses.
        case 4: e->cmbCalidad->setEditText(""); QVERIFY(ElegirCodigo(e->cmbPlanoMicro, "01")); break;
        }
        QVERIFY(Usuario::Pulsar(e->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        QVERIFY(!e->isVisible());
        // Points are typed as 10000 in case 1 only. The other rows must store 0.
        QCOMPARE(p.Valor("SELECT PuntosAPF FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '0601'"),
                 caso == 1 ? QString("10000") : QString("0"));
    }

    // The validity of a new model on both sides of its bounds: it starts
    // today at the earliest (a day before is refused on leaving the field),
    // may end the day it starts, and may not end before it starts (nothing
    // is stored).
    void laVigenciaDeUnModeloNuevo_data()
    {
        // Both dates are given as days from today, so the rows hold on whatever day the test runs:
        // 5 and 4 mean a period that ends one day before it starts.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("campo");      // the field that refuses the date, if any
        QTest::addColumn<QString>("mensaje");    // the save's refusal, if any
        QTest::newRow("sólo hoy") << 0 << 0 << "" << "";
        QTest::newRow("de hoy a mañana") << 0 << 1 << "" << "";
        QTest::newRow("un solo día, mañana") << 1 << 1 << "" << "";
        // No day of an inverted period runs: the editor's own check stops it.
        QTest::newRow("invertida por un día") << 5 << 4 << "" << "Debe marcar al menos un dia en el calendario";
        QTest::newRow("comienza ayer") << -1 << 10 << "txtDesde" << "";
        QTest::newRow("termina ayer") << 0 << -1 << "txtHasta" << "";
    }
    void laVigenciaDeUnModeloNuevo()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, campo);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        QVERIFY(TeclearNuevo(e.get(), "0605"));
        QVERIFY(Pestana(e->tabModelos, 1));
        // All seven days are ticked so that a period of a single day contains a running day
        // whatever its weekday. With Monday alone, the one-day rows would fail on most days of the
        // week.
        for (int dia = 1; dia <= 7; ++dia)
            if (!e->Calendario.chkDias[dia]->isChecked())
                QVERIFY(Usuario::Pulsar(e->Calendario.chkDias[dia]));
        const QDate hoy = RelojSistema::Hoy();
        const auto texto = [&](int dias) { return hoy.addDays(dias).toString("dd/MM/yyyy"); };
        // The end first when it moves later, so the start never passes it on the way.
        const bool hastaPrimero = campo != "txtHasta";
        // The two booleans give the order of the fields: true then false types the end and then
        // the start. For the row whose end is refused the order is reversed, so the valid start is
        // already in place when the end is left.
        for (const bool esHasta : {hastaPrimero, !hastaPrimero}) {
            fpDateTime* f = esHasta ? e->Calendario.txtHasta : e->Calendario.txtDesde;
            QVERIFY(Usuario::EscribirSobre(f, texto(esHasta ? hasta : desde)));
            QVERIFY(Usuario::Tab());
            // This field is expected to refuse its date. The test ends here, since the focus
            // cannot leave the field and there is no save to judge.
            if (f->objectName() == campo) {
                // Waits for the message, which may appear only after the Tab has been handled. The
                // lower limit is today for both fields, and the upper one is asked of the field
                // itself.
                QTRY_COMPARE(Pruebas::TextosMostrados(),
                         QStringList{"Fecha incorrecta\rDebe estar entre el " + hoy.toString("dd/MM/yyyy") + " y el "
                                     + f->Maximo().toString("dd/MM/yyyy")});
                QCOMPARE(Usuario::Foco(), f);
                QCOMPARE(p.Valor("SELECT count(*) FROM Modelos WHERE Modelo = '0605'"), QString("0"));
                return;
            }
        }
        // Neither field objected on the way, so any message found after the button is pressed
        // belongs to the save.
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        QVERIFY(Usuario::Pulsar(e->cmdAlta));
        const bool graba = mensaje.isEmpty();
        QCOMPARE(Pruebas::TextosMostrados(), graba ? QStringList() : QStringList{mensaje});
        QCOMPARE(e->Exito, graba);
        // A refused model has no row, and the query then gives an empty text. A saved one must
        // hold exactly the dates typed, start and end.
        QCOMPARE(p.Valor("SELECT date(VigenciaDesde) || ' ' || date(VigenciaHasta) FROM Modelos WHERE Modelo = '0605'"),
                 graba ? hoy.addDays(desde).toString(Qt::ISODate) + " " + hoy.addDays(hasta).toString(Qt::ISODate) : QString());
        // Year rows must exist exactly when the model was saved, so both a save without a calendar
        // and a calendar without its model are caught.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0605'") == "0", !graba);
        // After the refusal the inverted dates are still in their fields, ready to be corrected.
        if (!graba) {
            QCOMPARE(e->Calendario.txtDesde->text(), texto(desde));
            QCOMPARE(e->Calendario.txtHasta->text(), texto(hasta));
        }
    }

    // The short-section restriction is a percentage, typed with a click and
    // keys: from 0 to 100 it leaves the field, is saved and read back; past
    // either bound the field refuses to be left, and the save with it.
    void elPorcentajeDeRestriccion_data()
    {
        QTest::addColumn<QString>("tipeado");
        // The expected text carries two decimals because both the query and the reopened field
        // show them: 12.5 typed reads back as 12.50.
        QTest::addColumn<QString>("guardado");   // empty: refused
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cero") << "0" << "0.00" << "";
        QTest::newRow("con decimales") << "12.5" << "12.50" << "";
        QTest::newRow("casi todo") << "99.99" << "99.99" << "";
        QTest::newRow("todo") << "100" << "100.00" << "";
        // The smallest step of two decimals above the limit, while 100 itself is saved by the row
        // before the last accepted bound's excess.
        QTest::newRow("un centésimo de más") << "100.01" << "" << "El valor no puede superar 100.00.";
        QTest::newRow("mil") << "1000" << "" << "El valor no puede superar 100.00.";
        QTest::newRow("negativo") << "-0.01" << "" << "El valor no puede ser menor que 0.00.";
    }
    void elPorcentajeDeRestriccion()
    {
        QFETCH(QString, tipeado);
        QFETCH(QString, guardado);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        // printf fixes the number of decimals, so the comparison does not depend on how the
        // database writes a real number.
        const QString leer = "SELECT printf('%.2f', RestringirPorcentaje) FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4003'";
        const QString antes = p.Valor(leer);
        auto e = AbrirEditor(p, "ZOL", "4003");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Escribir(e->fpRestringirPorcentaje, tipeado));
        QVERIFY(Usuario::Tab());
        if (!guardado.isEmpty()) {
            QVERIFY(Pruebas::TextosMostrados().isEmpty());
            QVERIFY(Usuario::Pulsar(e->cmdModificar));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            QVERIFY(e->Exito);
            QCOMPARE(p.Valor(leer), guardado);
            // A second editor loads the model afresh, so the value comes from the database and not
            // from the field that was typed into.
            auto otro = AbrirEditor(p, "ZOL", "4003");
            QCOMPARE(otro->fpRestringirPorcentaje->text(), guardado);
            return;
        }
        // The message comes once the Tab is done.
        QTRY_COMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(Usuario::Foco(), e->fpRestringirPorcentaje);
        // The refused text is kept as typed, neither cleared nor cut down to the limit, so the
        // planner can see and correct it.
        QCOMPARE(e->fpRestringirPorcentaje->text(), tipeado);
        // The mouse on "&Modificar" leaves the field too: refused again (a
        // beep for the same text), nothing saved.
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(Usuario::Foco(), e->fpRestringirPorcentaje);
        // The list was not emptied after the first refusal, so a single entry means that the
        // second attempt added no box.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(!e->Exito);
        // The save was never sent: the field kept the focus, and so the button did not act.
        QVERIFY(p.Llamadas("Modelos_InsUpd15").isEmpty());
        QCOMPARE(p.Valor(leer), antes);
    }

    // Without the right the journey of a saved model cannot be changed: its check passes.
    void unRecorridoDeshabilitadoYVacioPasa()
    {
        PlanificacionDePrueba p;
        // The last argument withdraws the right to change the journey, which is what leaves the
        // combo disabled on a saved model.
        auto e = AbrirEditor(p, "ZOL", "4005", false);
        QVERIFY(!e->cmbRecorrido->isEnabled());
        e->cmbRecorrido->setEditText("");   // a model without a journey: a disabled combo cannot be typed into
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        // coalesce yields "ninguno" only for NULL, so this also tells that the blank journey was
        // stored as no value and not as an empty text.
        QCOMPARE(p.Valor("SELECT coalesce(Recorrido, 'ninguno') FROM Modelos WHERE Modelo = '4005'"), QString("ninguno"));
    }

    // The editor checks neither for a saved model; the server does, and its refusal is the only message.
    void unModeloGuardadoNoRevisaCodigoNiHora()
    {
        PlanificacionDePrueba p;
        // Read before the editor opens, to show at the end that the refused save left the hour as
        // it was.
        const QString hora = p.Valor("SELECT Hora FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4007'");
        auto e = AbrirEditor(p, "ZOL", "4007");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::EscribirSobre(e->fpHora, QString()));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Delete)));
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Falta la hora de partida del modelo"});
        // The call did go out, unlike in the checks of a new model, where the editor stops before
        // it. That places this refusal on the server's side.
        QVERIFY(!p.Llamadas("Modelos_InsUpd15").isEmpty());
        QVERIFY(e->isVisible());
        QCOMPARE(p.Valor("SELECT Hora FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4007'"), hora);
    }

    // Every field of a new model typed, ticked and chosen as the planner
    // does, the list header typed in its dialog. The server refuses the
    // model first: nothing of the save's text stays (the header, the
    // discounts, the year rows) and the editor keeps what was typed; the
    // next save stores it all, as the tables and the reopened editor show.
    void losCamposTecleadosSeGuardanJuntosYSeReabren()
    {
        PlanificacionDePrueba p;
        // The start typed later, 15 November 2026, cannot be earlier than today. A fixed clock
        // keeps it valid on whatever day the test runs.
        RelojSistema::AjustarA(QDateTime(QDate(2026, 11, 10), QTime(9, 0)));
        auto e = AbrirEditor(p, "ZOL");
        QVERIFY(TeclearNuevo(e.get(), "0602"));
        // Each code is passed on as the failure message, so a combo that does not take its code
        // can be told from the others.
        for (const auto& [combo, codigo] : std::initializer_list<std::pair<QComboBox*, const char*>>{
                 {e->cmbCalidadLegal, "SC"}, {e->cmbServiciosTLegal, "PU"}, {e->cmbLineas, "L010"}, {e->cmbPool, "PCUY"},
                 {e->cmbPlantillas, "LD"}, {e->cmbInfoPlantillas, "WI"}, {e->cmbGruposServicios, "LARGA"}})
            QVERIFY2(ElegirCodigo(combo, QLatin1String(codigo)), codigo);
        QVERIFY(Usuario::Elegir(e->cmbCatering, e->cmbCatering->itemText(1)));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Escribir(e->txtComentario, "Córdoba"));
        QVERIFY(Tipear(e->fpRestringirPorcentaje, "12.25"));
        // Typed with blanks on both sides on purpose: the stored and the reopened text must both
        // be "Dársena 3".
        QVERIFY(Tipear(e->txtOrdenSalida, "  Dársena 3 "));
        QVERIFY(Tipear(e->fpCodigoCNRT, "12345"));
        QVERIFY(Usuario::Pulsar(e->chkCNRTListaPaxAutom));
        // Required by the tick just made, as check 15 refuses an automatic list without an
        // operator. Five digits are typed, so the padding on leaving changes nothing.
        QVERIFY(Tipear(e->txtIdOperador, "00417"));
        QVERIFY(Tipear(e->fpNumeroSalida, "7"));
        for (const char* tipo : {"DIS", "JUB"}) {
            // The row is looked up by its type, so the test does not depend on the order of the
            // discounts. Rows count from 1, which leaves 0 free to mean "not found" for the check
            // below.
            const int fila = [&] {
                for (int f = 1; f <= e->grdDescuentos->MaxRows(); ++f)
                    if (Celda(e->grdDescuentos, "Tipo", f).trimmed() == QLatin1String(tipo))
                        return f;
                return 0;
            }();
            QVERIFY2(fila > 0, tipo);
            QVERIFY(Usuario::ClicCelda(e->grdDescuentos, 4, fila));
        }
        // The script is set before the button that opens the dialog is pressed, as the dialog is
        // driven while it is open. A QVERIFY that fails in here returns from the lambda only, but
        // the failure is still recorded for the test.
        Plataforma::GanchoModal::Guionar("frmModelosPasajeroIntCab", [&](QWidget* d) {
            auto* c = qobject_cast<frmModelosPasajeroIntCab*>(d);
            QVERIFY(Usuario::Mostrar(c));
            QVERIFY(Tipear(c->fpSalidaDe, "Mendoza"));
            QVERIFY(Tipear(c->fpEntradaA, "Santiago"));
            QVERIFY(Tipear(c->fpPor, "Los Libertadores"));
            QVERIFY(Tipear(c->fpConsignadoA, "Aduana"));
            QVERIFY(Usuario::Pulsar(c->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(e->cmdConsultarCabecera));
        // The editor is brought back to the screen after the dialog, so that the clicks and keys
        // on its calendar tab reach it.
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Pestana(e->tabModelos, 1));
        // The start is typed before the end, and each date is left with the period still in order:
        // the end proposed on opening lies six months ahead, after 15 November.
        QVERIFY(Tipear(e->Calendario.txtDesde, "15/11/2026"));
        QVERIFY(Tipear(e->Calendario.txtHasta, "15/02/2027"));
        QVERIFY(Tipear(e->HorasPactadas, "11.5"));
        QVERIFY(Tipear(e->KmsPactados, "700"));

        // Four counts in one text, in this order: the model, its discounts, its year rows and its
        // list header. One comparison then shows whether they were stored together.
        const QString guardado = "SELECT (SELECT count(*) FROM Modelos WHERE Modelo = '0602') || ' ' "
                                 "|| (SELECT count(*) FROM ModelosDescuentos WHERE Modelo = '0602') || ' ' "
                                 "|| (SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0602') || ' ' "
                                 "|| (SELECT count(*) FROM ModelosPasajerosIntCabecera WHERE Modelo = '0602')";
        {
            // The refusal lasts as long as this object, so the block ends before the second press,
            // which must reach the real procedure.
            RechazoServidor r("Modelos_InsUpd15", "Otro planificador grabó el modelo 0602", RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(e->cmdAlta));
            // Exactly one call was refused: the editor does not try again by itself after an
            // error.
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Otro planificador grabó el modelo 0602"});
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
        // Nothing was kept of any of the four parts, although the header, the discounts and the
        // year rows travel in the same text as the model.
        QCOMPARE(p.Valor(guardado), QString("0 0 0 0"));
        QCOMPARE(e->Calendario.txtDesde->text(), QString("15/11/2026"));
        QCOMPARE(e->HorasPactadas->text(), QString("11.50"));
        QCOMPARE(e->fpRestringirPorcentaje->text(), QString("12.25"));
        QCOMPARE(e->txtComentario->toPlainText(), QString("Córdoba"));
        // The session keeps no batch row: the next save sends them afresh.
        QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_FilasTemporales")));
        // A leftover row would be counted again with the next batch, and the totals expected after
        // the second save would no longer hold.
        QCOMPARE(p.app.Campo(1), QString("0"));

        // Nothing is typed again between the two attempts, so what is stored now is what the
        // editor kept through the refusal.
        QVERIFY(Usuario::Pulsar(e->cmdAlta));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        // One model, the two discounts DIS and JUB, the two years 2026 and 2027 that the period
        // touches, and one header.
        QCOMPARE(p.Valor(guardado), QString("1 2 2 1"));
        // One text with the whole row, so a value stored in a neighbour's column is caught as well
        // as a missing one. The hour, the journey, the seat map and the quality were typed by
        // TeclearNuevo. The agency and the user at the end are typed nowhere in this test.
        QCOMPARE(p.Valor("SELECT Hora || '|' || Recorrido || '|' || Distribucion || '|' || Calidad || '|' || CalidadLegal || '|' "
                         "|| TipoServicio || '|' || EmpresaTransportista || '|' || Comentario || '|' || date(VigenciaDesde) || '|' "
                         "|| date(VigenciaHasta) || '|' || Dias || '|' || printf('%.2f', HorasPactadas) || '|' "
                         "|| printf('%.2f', KmsPactados) || '|' || PlantillaReintegro || '|' || Linea || '|' "
                         "|| printf('%.2f', RestringirPorcentaje) || '|' || TipoServicioLegal || '|' || Pool || '|' "
                         "|| InfoPlantilla || '|' || Grupo || '|' || OrdenSalida || '|' || CodigoCNRT || '|' || Catering || '|' "
                         "|| CNRTListaPaxAutom || '|' || TarifaTipo || '|' || IdOperador || '|' || NroOrdenSalida || '|' "
                         "|| AgenciaTrafico || '|' || AltaUsuario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '0602'"),
                 QString("21:00|101|2|SC|SC|N|ZOL|Córdoba|2026-11-15|2027-02-15|0100000|11.50|700.00|LD|L010|12.25|PU|PCUY|WI|"
                         "LARGA|Dársena 3|12345|2|1|GEN|00417|7|RET001|SUPERV"));
        // The inner query sorts the rows before they are joined, so the text does not depend on
        // the order of insertion.
        QCOMPARE(p.Valor("SELECT group_concat(Tipo) FROM (SELECT Tipo FROM ModelosDescuentos WHERE Modelo = '0602' ORDER BY Tipo)"),
                 QString("DIS,JUB"));
        QCOMPARE(p.Valor("SELECT SalidaDe || '|' || EntradaA || '|' || Por || '|' || ConsignadoA FROM ModelosPasajerosIntCabecera "
                         "WHERE Modelo = '0602'"),
                 QString("Mendoza|Santiago|Los Libertadores|Aduana"));
        // Only the period's Mondays run; a month without one holds 31 "0".
        const QDate desde(2026, 11, 15), hasta(2027, 2, 15);
        // Five months of 31 marks for each year, in the order October, November, December,
        // January, February. In 2026 the first 31 zeros are October and the last 62 are January
        // and February, before the start. In 2027 the 93 zeros are October to December, after the
        // end. Only the four months between are computed.
        QCOMPARE(p.Valor("SELECT group_concat(Anio || ':' || Mes10 || Mes11 || Mes12 || Mes01 || Mes02, ',') FROM "
                         "(SELECT * FROM ModelosPeriodos WHERE Modelo = '0602' ORDER BY Anio)"),
                 "2026:" + QString(31, u'0') + Lunes(2026, 11, desde, hasta) + Lunes(2026, 12, desde, hasta) + QString(62, u'0')
                     + ",2027:" + QString(93, u'0') + Lunes(2027, 1, desde, hasta) + Lunes(2027, 2, desde, hasta));

        // Reopened, the editor shows what was typed.
        auto otro = AbrirEditor(p, "ZOL", "0602");
        // A new editor on the same code checks the way back, from the tables to the fields,
        // including the two decimals and the trimmed departure order.
        QCOMPARE(otro->fpHora->text(), QString("21:00"));
        QCOMPARE(otro->Calendario.txtDesde->text(), QString("15/11/2026"));
        QCOMPARE(otro->Calendario.txtHasta->text(), QString("15/02/2027"));
        QCOMPARE(otro->HorasPactadas->text(), QString("11.50"));
        QCOMPARE(otro->KmsPactados->text(), QString("700.00"));
        QCOMPARE(otro->fpRestringirPorcentaje->text(), QString("12.25"));
        QCOMPARE(otro->txtOrdenSalida->text(), QString("Dársena 3"));
        QCOMPARE(otro->fpCodigoCNRT->text(), QString("12345"));
        QCOMPARE(otro->txtIdOperador->text(), QString("00417"));
        QVERIFY(otro->chkCNRTListaPaxAutom->isChecked());
        QVERIFY(otro->cmbLineas->currentText().startsWith("L010 "));
    }

    // Another planner took the code first: the server refuses, the editor says so and stays.
    void unCodigoTomadoMientrasSeEditaNoSeGraba()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        QVERIFY(TeclearNuevo(e.get(), "0603"));
        {
            // The other planner's row is inserted just before the save's call, after the editor's
            // own check of the code has passed. Inserted any earlier, the code would be refused on
            // leaving its field.
            AntesDeLlamada otro("Modelos_InsUpd15", [&] {
                p.Sql("INSERT INTO Modelos (Empresa, Modelo, Hora, VigenciaDesde, VigenciaHasta) VALUES "
                      "('ZOL', '0603', '05:00', '2026-01-01', '2026-02-01')");
            });
            QVERIFY(Usuario::Pulsar(e->cmdAlta));
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Ya existe el modelo 0603 de la empresa ZOL"});
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
        // The row still has the other planner's hour, so the refused save did not write over it.
        QCOMPARE(p.Valor("SELECT Hora FROM Modelos WHERE Modelo = '0603'"), QString("05:00"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0603'"), QString("0"));
        // The session keeps no batch row: saving again sends the batch afresh.
        QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_FilasTemporales")));
        QCOMPARE(p.app.Campo(1), QString("0"));
        // Only the code is changed. The rest of the model is sent as it was left by the refusal.
        QVERIFY(Tipear(e->txtCodigo, "0604"));
        QVERIFY(Usuario::Pulsar(e->cmdAlta));
        QVERIFY(e->Exito);
        const QDate hoy = RelojSistema::Hoy();
        // One row for each calendar year from today to six months ahead: opened in November, the
        // period reaches May and gives 2, while opened in March it ends in September and gives 1.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '0604'").toInt(),
                 hoy.addMonths(6).year() - hoy.year() + 1);
        // Asked again after the successful save, since the batch rows must not outlive a stored
        // model either.
        QVERIFY(p.app.ConsultarSQL(Llamada("Prueba_FilasTemporales")));
        QCOMPARE(p.app.Campo(1), QString("0"));
    }

    // Only an answer that says the model was saved closes the editor: a
    // refusal in its answer row, a driver error (its message alone), no
    // answer or one that cannot be read keep it open with what was typed,
    // and the model as it was.
    void laRespuestaDeLaGrabacion_data()
    {
        // Rows with -1 let the real procedure answer. The rest replace its answer with one of the
        // forms of RechazoServidor.
        QTest::addColumn<int>("forma");   // -1: the server's own answer
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("exito");
        QTest::addColumn<QStringList>("mensajes");
        using F = RechazoServidor::Forma;
        QTest::newRow("grabado") << -1 << 0 << true << QStringList();
        // A negative code counts as saved, with no message. Here the answer is made up and the
        // real save does not run, so the editor closes although the table keeps its old value.
        QTest::newRow("código negativo") << int(F::Respuesta) << -1 << true << QStringList();
        QTest::newRow("rechazado") << int(F::Respuesta) << 3 << false << QStringList{"El servidor no lo acepta"};
        // The call returns without an answer row. Silence is not taken as success, and the editor
        // shows a message of its own.
        QTest::newRow("sin fila") << int(F::Retorno) << 0 << false
                                  << QStringList{"El servidor no confirmó la grabación: el modelo no se grabó."};
        QTest::newRow("error del controlador") << int(F::Error) << 0 << false << QStringList{"El servidor no lo acepta"};
    }
    void laRespuestaDeLaGrabacion()
    {
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(bool, exito);
        QFETCH(QStringList, mensajes);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4003");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Tipear(e->txtOrdenSalida, "Dársena 9"));
        {
            // An optional, so that the row with the server's own answer installs nothing. The
            // block then takes the replacement away before the results are judged.
            std::optional<RechazoServidor> r;
            if (forma >= 0)
                r.emplace("Modelos_InsUpd15", "El servidor no lo acepta", RechazoServidor::Forma(forma), codigo);
            QVERIFY(Usuario::Pulsar(e->cmdModificar));
        }
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(e->Exito, exito);
        // The editor closes exactly when it considers the model saved, so the two are always
        // opposite.
        QCOMPARE(e->isVisible(), !exito);
        if (!exito)
            QCOMPARE(e->txtOrdenSalida->text(), QString("Dársena 9"));
        // Only the real procedure writes the new order, so this depends on who answered and not on
        // whether the editor took the answer as good.
        QCOMPARE(p.Valor("SELECT OrdenSalida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '4003'") == "Dársena 9", forma < 0);
    }

    // An answer whose code is no number is no confirmation.
    void unaRespuestaIlegibleNoConfirma()
    {
        PlanificacionDePrueba p;
        Servidor::Procedimiento ilegible;
        // The header is copied from the real procedure, so the editor's call finds the substitute
        // under the same name and parameters.
        ilegible.cabecera = Servidor::BuscarProcedimiento("Modelos_InsUpd15")->cabecera;
        // The answer has the right columns, but its code is a letter. Read carelessly as a number
        // it would become 0, which is why it must be told apart from a real confirmation.
        ilegible.funcion = [](Servidor::Contexto& c) { c.Ejecutar(QStringLiteral("SELECT 'x' AS Error, '' AS Mensaje")); };
        std::optional<Servidor::Procedimiento> original = Servidor::SustituirProcedimiento(std::move(ilegible));
        auto e = AbrirEditor(p, "ZOL", "4003");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        // The real procedure goes back before the results are compared, because a comparison that
        // fails leaves the test at once and the substitute would stay for the tests that follow.
        Servidor::SustituirProcedimiento(std::move(*original));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El servidor no confirmó la grabación: el modelo no se grabó."});
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
    }

    // Meal types first, then the pre-link: "No" to either sends nothing.
    void lasDosPreguntasEnOrden_data()
    {
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("segunda");
        QTest::addColumn<int>("preguntas");
        // After a first "No" the second question must not be asked, so the reply prepared for it
        // stays unused.
        QTest::newRow("no a las viandas") << int(vb::vbNo) << int(vb::vbYes) << 1;
        QTest::newRow("no a la pre-vinculación") << int(vb::vbYes) << int(vb::vbNo) << 2;
    }
    void lasDosPreguntasEnOrden()
    {
        QFETCH(int, primera);
        QFETCH(int, segunda);
        QFETCH(int, preguntas);
        PlanificacionDePrueba p;
        // The model is given a meal type before it is opened, as otherwise there would be nothing
        // to lose and no first question. The count of 1 checked below confirms that the editor has
        // seen it.
        p.Sql("INSERT INTO ModelosViandas (Empresa, Modelo, OrdenDesde, OrdenHasta, Calidad, TipoVianda) "
              "VALUES ('ZOL', '4007', 1, 3, 'SEM', 'REFRIGERIO')");
        auto e = AbrirEditor(p, "ZOL", "4007");
        QCOMPARE(e->txtCantViandas->text(), QString("1"));
        QVERIFY(Usuario::Mostrar(e.get()));
        // A change of journey concerns both the meal types and the pre-link, so this single step
        // brings up both questions.
        QVERIFY(ElegirCodigo(e->cmbRecorrido, "103"));
        // Changing the journey of a saved model shows its own warning about the disabled stops. It
        // is cleared here so that the boxes counted below are the two questions alone.
        Pruebas::LimpiarGanchos();
        // The recorded texts are emptied too, so a call found afterwards can only come from the
        // save.
        p.odbc.Textos.clear();
        // The replies are used in the order they are given, the meal types' first.
        Plataforma::GanchoMensajes::Responder(primera);
        Plataforma::GanchoMensajes::Responder(segunda);
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        const auto cajas = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(cajas.size(), preguntas);
        QCOMPARE(cajas[0].texto, QString("Ha cambiado las calidades o el Recorrido, si existen se borraran los Tipos de "
                                         "Viandas vinculados a los tramos. Desea continuar?"));
        QCOMPARE(cajas[0].titulo, QString("Modificación de Modelo"));
        QCOMPARE(cajas[0].icono, int(vb::vbQuestion));
        // The second box is read only when two were expected, since the list has a single entry
        // otherwise.
        if (preguntas == 2)
            QCOMPARE(cajas[1].texto, QString("Ha cambiado el Plano del Micro o el Recorrido, se borraran la Pre-Vinculación "
                                             "con otro Modelo. Desea continuar?"));
        QVERIFY(p.Llamadas("Modelos_InsUpd15").isEmpty());
        // Not even the removal of the pre-link was sent, although in the second row the meal types
        // had already been agreed to.
        QVERIFY(p.Llamadas("Modelos_PreVincular_Agencias_Stock_ABM").isEmpty());
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("1"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosViandas WHERE Modelo = '4007'"), QString("1"));
    }

    void soloCambiarElOrdenNoPreguntaPorLasViandas()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "2001");
        // The model does have meal types, so the silence expected below is due to the kind of
        // change and not to a lack of anything to delete.
        QCOMPARE(e->txtCantViandas->text(), QString("3"));
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Tipear(e->txtOrdenSalida, "Dársena 44"));
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QVERIFY(e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosViandas WHERE Modelo = '2001'"), QString("3"));
    }

    // Another seat map removes the pre-link with the save: both stored together.
    void otroPlanoQuitaLaPreVinculacionConLaGrabacion()
    {
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4007");
        QVERIFY(Usuario::Mostrar(e.get()));
        // The seat map stored for 4007 has code 2, so 41 is a real change. Its pre-link with
        // another model depends on that map, which is why the save asks first.
        QVERIFY(ElegirCodigo(e->cmbPlanoMicro, "41"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdModificar));
        // The first text shown is the question, and mid(1) drops it. What remains is the notice of
        // the removal and nothing more.
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{"Se anulo con éxito la Pre-Vinculación."});
        QVERIFY(e->Exito);
        // A pre-link names two models, and 4007 could be on either side, so both columns are
        // searched.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE '4007' IN (Modelo1, Modelo2)"), QString("0"));
        QCOMPARE(p.Valor("SELECT Distribucion FROM Modelos WHERE Modelo = '4007'"), QString("41"));
    }

    // The server refuses the model after the removal in the same text (its
    // own check when the fare type went meanwhile, or an error): the
    // refusal alone, and the pre-link the text would have removed stays.
    void unaGrabacionRechazadaConservaLaPreVinculacion_data()
    {
        QTest::addColumn<bool>("otroUsuario");
        QTest::newRow("otro usuario borra el tipo de tarifa") << true;
        QTest::newRow("el servidor rechaza el modelo") << false;
    }
    void unaGrabacionRechazadaConservaLaPreVinculacion()
    {
        QFETCH(bool, otroUsuario);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4007");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(ElegirCodigo(e->cmbPlanoMicro, "41"));
        const QString mensaje = otroUsuario ? "Debe ingresar un Tipo de Tarifa válido" : "El modelo está en uso";
        {
            // Each row fills only one of the two: the interference just before the call, or a
            // made-up refusal. Both end with the block, before the database is read.
            std::optional<AntesDeLlamada> otro;
            std::optional<RechazoServidor> r;
            // Deleting the fare type at this moment gets past the editor's own check, which has
            // already accepted it, so the refusal has to come from the server.
            if (otroUsuario)
                otro.emplace("Modelos_InsUpd15", [&] { p.Sql("DELETE FROM Tarifarios_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'GEN'"); });
            else
                r.emplace("Modelos_InsUpd15", mensaje, RechazoServidor::Forma::Error);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e->cmdModificar));
        }
        // After the question there is only the refusal. A notice that the pre-link was removed
        // would be untrue, as the removal is undone with the rest.
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{mensaje});
        QVERIFY(!e->Exito);
        QVERIFY(e->isVisible());
        // The chosen map stays in the combo for another try. The blank after 41 makes sure the
        // whole code is compared.
        QVERIFY(e->cmbPlanoMicro->currentText().startsWith("41 "));
        // The removal came first in the same text and had nothing wrong in itself, so finding the
        // row still here shows that the two stand or fall together.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("1"));
        QCOMPARE(p.Valor("SELECT Distribucion FROM Modelos WHERE Modelo = '4007'"), QString("2"));
    }

    // Any answer of the removal but 0 is a failure, and nothing of the batch stays.
    void laQuitaDeLaPreVinculacionSinCeroFalla_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("codigo");
        using F = RechazoServidor::Forma;
        QTest::newRow("uno") << int(F::Respuesta) << 1;
        // Here -1 is a failure, whereas laRespuestaDeLaGrabacion takes a negative code from the
        // save as success. The two answers follow different rules and cannot share one test of the
        // code.
        QTest::newRow("menos uno") << int(F::Respuesta) << -1;
        QTest::newRow("dos") << int(F::Respuesta) << 2;
        QTest::newRow("sin respuesta") << int(F::Retorno) << 0;
    }
    void laQuitaDeLaPreVinculacionSinCeroFalla()
    {
        QFETCH(int, forma);
        QFETCH(int, codigo);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL", "4007");
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(ElegirCodigo(e->cmbPlanoMicro, "41"));
        {
            // Only the removal is replaced. The save that follows in the same text is the real one
            // and finds the pre-link still in place.
            RechazoServidor r("Modelos_PreVincular_Agencias_Stock_ABM", QString(), RechazoServidor::Forma(forma), codigo);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e->cmdModificar));
            // Makes sure the removal was really attempted, since the refusal compared below would
            // look the same if it had never been sent.
            QCOMPARE(r.Rechazadas(), 1);
        }
        // The model, still pre-linked, is refused in the same text: that refusal is the one message.
        QCOMPARE(Pruebas::TextosMostrados().mid(1),
                 QStringList{"El modelo 4007 está pre-vinculado al modelo 4009: al cambiar su plano o su recorrido debe "
                             "anularse la Pre-Vinculación"});
        QVERIFY(!e->Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Modelo1 = '4007'"), QString("1"));
        // The old map is still stored, so neither half of the batch took effect.
        QCOMPARE(p.Valor("SELECT Distribucion FROM Modelos WHERE Modelo = '4007'"), QString("2"));
    }
};

// As in the other tests, the .moc include has to follow the class, because its Q_OBJECT code is
// generated from this .cpp.
ZOLM_PRUEBA(PruebaGrabacionModelos)
#include "tst_GrabacionModelos.moc"

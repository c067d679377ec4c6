// The pre-link of two models on the demo's models: the first model's map
// with its fixed seats, the second model chosen in its picker, the cross
// marks and conflicts, the five checks in order, the save in one batch, the
// stored pre-link modified and cancelled.
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "planning/model_pairing/frmModelosPreVincular.h"
#include "planning/model_pairing/frmModelosPreVincularSel.h"
#include "ui/GrillaCandidatos.h"

namespace {
namespace tst_PreVinculoModelosInterno {

using E = DivisionButacas::Estado;

// The dialog as the model editor opens it for a model of ZOL.
std::unique_ptr<frmModelosPreVincular> Abrir(PlanificacionDePrueba& p, const QString& modelo)
{
    // Fills by hand the fields that identify the first model and only then calls Cargar, which
    // works from them.
    auto d = std::make_unique<frmModelosPreVincular>();
    const QString donde = " FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '" + modelo + "'";
    d->Empresa1 = "ZOL";
    d->Modelo1 = modelo;
    // Padded to two digits, so a stored 1 becomes "01", the form the picker receives and compares.
    d->Distribucion1 = p.Valor("SELECT printf('%02d', Distribucion)" + donde);
    // 30 December 1899 is day zero of OLE Automation dates, so the value stands for a time of day
    // alone.
    d->HoraModelo1 = QDateTime(QDate(1899, 12, 30), QTime::fromString(p.Valor("SELECT Hora" + donde), "HH:mm"));
    // The lowest Orden gives the first stop of the model's journey, padded to three digits.
    d->Modelo1ParadaDesde = p.Valor("SELECT printf('%03d', rp.Parada) FROM Modelos m JOIN RecorridosParadas rp ON rp.Recorrido = "
                                    "m.Recorrido WHERE m.Empresa = 'ZOL' AND m.Modelo = '" + modelo + "' ORDER BY rp.Orden LIMIT 1");
    d->Cargar();
    // Drops the statements sent while loading, so that Llamadas shows what the test itself causes.
    // When a test opens a second dialog, value(0) is then the first call made from that one.
    p.odbc.Textos.clear();
    return d;
}

int FilaModelo(const vaSpread* g, const QString& codigo)
{
    // Grid rows count from 1, which leaves 0 free to mean that the model is not listed.
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Celda(g, "Codigo", f) == codigo)
            return f;
    return 0;
}

// "Seleccionar", and in the picker the whole day and that model accepted.
void Elegir(frmModelosPreVincular& d, const QString& modelo, QVariantMap* vistas = nullptr)
{
    // The script has to be queued before the click that opens the picker. Its captures by
    // reference hold because it runs inside that click, before Elegir returns.
    Plataforma::GanchoModal::Guionar("frmModelosPreVincularSel", [&](QWidget* w) {
        auto* s = qobject_cast<frmModelosPreVincularSel*>(w);
        if (vistas)
            for (const char* n : {"Empresa1Destino", "Modelo1Destino", "Modelo1HoraDestino", "ModeloDistribucionEmpresa",
                                  "ModeloDistribucionCodigo", "Modelo1NroOrden"})
                vistas->insert(n, s->property(n));
        // The picker opens with the first model's time at both ends. From 5101 that is 22:30 to
        // 22:30, which would leave out 5105 at 23:00, so the window is widened before searching.
        s->fpHoraDesde->SetValue("00:00");
        s->fpHoraHasta->SetValue("23:59");
        s->cmdBuscar->click();
        s->grdModelos->SetActiveCell(2, FilaModelo(s->grdModelos, modelo));
        s->cmdAceptar->click();
    });
    d.cmdSeleccionar->click();
}

QStringList Butacas(const frmModelosPreVincular& d, int lado, E estado)
{
    // Side 0 is the first model's map and side 1 the second's. The seats come in the order the
    // board visits them, and the tests compare the lists in that order.
    QStringList r;
    d.Tablero.ParaCadaButaca(lado, [&](vaSpread* g, int col, int fila, const QString& n) {
        if (d.Tablero.EstadoCelda(g, col, fila) == estado)
            r << n;
    });
    return r;
}

void Poner(frmModelosPreVincular& d, int lado, const QString& butaca, E estado)
{
    // Paints one cell on the map of the given side, with no mouse gesture. A test that needs the
    // seat changed on both maps calls it once for each side.
    const auto p = d.Tablero.Ubicar(butaca).value();
    d.Tablero.Pintar(d.Tablero.Grilla(lado, p.Piso), p.Columna, p.Fila, estado);
}

// One gesture over every cell of a side's two deck grids.
void MarcarTodo(frmModelosPreVincular& d, int lado)
{
    // The selection must be in place before MouseUp is emitted, since that signal ends the gesture
    // and the dialog then reads the selected block. Seats on both decks are covered because each
    // deck has its own grid.
    for (vaSpread* g : {d.Tablero.Alta(lado), d.Tablero.Baja(lado)}) {
        g->SetSelection(1, 1, g->MaxCols(), g->MaxRows());
        emit g->MouseUp(1, 0, 0, 0);
    }
}

} // namespace tst_PreVinculoModelosInterno
} // namespace

// Each test builds its own PlanificacionDePrueba, opens the dialog or its picker on it and checks
// the windows, the messages shown and the statements or rows on the server. A seat's state is seen
// from one map: Stock is the model's own fixed seat, Seleccionada one it takes in this division,
// Asignada one that belongs to the other model, Libre one not yet decided. A complete division
// leaves no seat Libre, and a seat held on one map is Asignada on the other.
class PruebaPreVinculoModelos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A model in no pre-link: new mode, its fixed seats as agency stock,
    // the second map hidden until a model is chosen.
    void abreEnAlta()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "5101");
        QCOMPARE(d->windowTitle(), QString("Modelos - Pre-Vincular (ALTA)"));
        QVERIFY(!d->Modificando());
        // The dialog is not shown here, so isVisible would be false for every control. isVisibleTo
        // tells whether the control would appear once the dialog does.
        QVERIFY(d->cmdSeleccionar->isVisibleTo(d.get()));
        QVERIFY(!d->cmdAnular->isVisibleTo(d.get()));
        QVERIFY(!d->grdDistribucionAlta2->isVisibleTo(d.get()));
        QCOMPARE(d->lblHoraModelo1->text(), QString("22:30"));
        QCOMPARE(d->lblNroOrdenModelo1->text(), p.Valor("SELECT NroOrdenSalida FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5101'"));
        QCOMPARE(I::Butacas(*d, 0, I::E::Stock), (QStringList{"1", "2"}));
        QVERIFY(I::Butacas(*d, 0, I::E::Libre).size() > 40);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The chosen model's map with its stock, each model's stock assigned
    // on the other map; the picker gets the first model's data.
    void elegirElSegundoModelo()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "5101");
        // Seats marked before a second model is chosen are lost with the choice.
        I::Poner(*d, 0, "10", I::E::Seleccionada);
        QVariantMap vistas;
        I::Elegir(*d, "5105", &vistas);
        QCOMPARE(vistas.value("Modelo1Destino").toString(), QString("5101"));
        // The picker gets the time with its seconds, while the dialog's label shows it as 22:30.
        QCOMPARE(vistas.value("Modelo1HoraDestino").toString(), QString("22:30:00"));
        QCOMPARE(vistas.value("ModeloDistribucionEmpresa").toString(), QString("ZOL"));
        QCOMPARE(vistas.value("ModeloDistribucionCodigo").toString(), QString("01"));
        QCOMPARE(d->Modelo2, QString("5105"));
        QCOMPARE(d->lblCodigoModelo2->text(), QString("5105"));
        QCOMPARE(d->lblHoraModelo2->text(), QString("23:00"));
        QVERIFY(d->grdDistribucionAlta2->isVisibleTo(d.get()));
        QCOMPARE(I::Butacas(*d, 0, I::E::Stock), (QStringList{"1", "2"}));
        QCOMPARE(I::Butacas(*d, 0, I::E::Asignada), (QStringList{"47", "48"}));
        QCOMPARE(I::Butacas(*d, 1, I::E::Stock), (QStringList{"47", "48"}));
        QCOMPARE(I::Butacas(*d, 1, I::E::Asignada), (QStringList{"1", "2"}));
        QCOMPARE(I::Butacas(*d, 0, I::E::Seleccionada), QStringList());
        QVERIFY(!d->Tablero.Conflicto);
        QVERIFY(d->grdDistribucionAlta2->isEnabled());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // A second model holding a seat the first one holds: red, the message,
    // its map disabled and nothing to toggle; another choice clears it.
    void unSegundoModeloEnConflicto()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "5101");
        I::Elegir(*d, "5107");
        // Seat 1 is fixed stock of both 5101 and 5107, and it is marked on both maps. Seat 2
        // belongs to 5101 alone and stays out of the list.
        QCOMPARE(I::Butacas(*d, 1, I::E::Conflicto), QStringList{"1"});
        QCOMPARE(I::Butacas(*d, 0, I::E::Conflicto), QStringList{"1"});
        QVERIFY(d->Tablero.Conflicto);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Existen Butacas del Modelo 2 con Stock de Agencia en conflicto con el Modelo 1. "
                                                         "No es posible utilizar el Modelo 2."});
        QVERIFY(!d->grdDistribucionAlta2->isEnabled());
        I::MarcarTodo(*d, 0);
        QCOMPARE(I::Butacas(*d, 0, I::E::Seleccionada), QStringList());
        // Forgets the conflict message, so that the empty list at the end shows the second choice
        // raised none.
        Pruebas::LimpiarGanchos();
        I::Elegir(*d, "5105");
        QVERIFY(!d->Tablero.Conflicto);
        QVERIFY(d->grdDistribucionAlta2->isEnabled());
        QCOMPARE(I::Butacas(*d, 0, I::E::Conflicto), QStringList());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The checks of "Aceptar", each stopping the save where it fails, in order.
    void lasCincoVerificacionesEnOrden_data()
    {
        // arreglo says how the division stands when Aceptar is pressed. Each arrangement gets past
        // the earlier checks and fails at the one its row is numbered for. The empty one chooses
        // 5105 and marks nothing, so the free seats of 5101 stop it.
        QTest::addColumn<QString>("arreglo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("1 sin segundo modelo") << "sin modelo" << "Debe seleccionar el segundo Modelo para Pre-Vincular.";
        QTest::newRow("2 nada para el segundo") << "sin asignadas" << "Debe seleccionar butacas en el segundo Modelo para Pre-Vincular.";
        QTest::newRow("3 libres en el modelo 1") << "" << "Existen butacas sin seleccionar en el Modelo 1.";
        QTest::newRow("4 libres en el modelo 2") << "libre 2" << "Existen butacas sin seleccionar en el Modelo 2.";
        QTest::newRow("4 el modelo 2 no guarda ninguna") << "nada propio 2" << "Existen butacas sin seleccionar en el Modelo 2.";
        QTest::newRow("5 el servidor rechaza") << "vuelta" << "No es posible Pre-Vincular modelos asociados a una vuelta";
    }
    void lasCincoVerificacionesEnOrden()
    {
        namespace I = tst_PreVinculoModelosInterno;
        QFETCH(QString, arreglo);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "5101");
        if (arreglo != "sin modelo")
            I::Elegir(*d, "5105");
        // Seats 47 and 48, the stock of 5105, are Asignada on the first map. Repainted as
        // Seleccionada they leave that map with nothing for the second model, which is what check
        // 2 looks for.
        if (arreglo == "sin asignadas")
            for (const QString& n : I::Butacas(*d, 0, I::E::Asignada))
                I::Poner(*d, 0, n, I::E::Seleccionada);
        // Taking the whole first map leaves no free seat on it, so check 3 passes and the later
        // ones can be reached.
        if (arreglo == "libre 2" || arreglo == "nada propio 2" || arreglo == "vuelta")
            I::MarcarTodo(*d, 0);
        // Frees the sixth seat assigned on the second map, and there alone. One Libre seat is
        // enough for check 4.
        if (arreglo == "libre 2")
            I::Poner(*d, 1, I::Butacas(*d, 1, I::E::Asignada).value(5), I::E::Libre);
        // Without 47 and 48 as its own, the second map has no free seat but also none that 5105
        // keeps. That case gets the same message as a free seat.
        if (arreglo == "nada propio 2")
            for (const QString& n : I::Butacas(*d, 1, I::E::Stock))
                I::Poner(*d, 1, n, I::E::Asignada);
        // Written after 5105 was chosen, so the dialog's own checks pass and it is the server's
        // validation that finds the Vuelta.
        if (arreglo == "vuelta")
            p.Sql("UPDATE Modelos SET Vuelta = '5106' WHERE Empresa = 'ZOL' AND Modelo = '5105'");
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        d->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The first four checks are made in the dialog and stop before the server is asked. Just
        // the last case reaches the validation, and its refusal keeps the rows and the pre-link
        // from being sent.
        QCOMPARE(p.Llamadas("Modelos_PreVincular_Agencias_Stock_Validar").size(), arreglo == "vuelta" ? 1 : 0);
        QVERIFY(p.Llamadas("Modelos_PreVincular_Agencias_Stock_ABM").isEmpty());
        QVERIFY(p.Llamadas("Agencias_Stock_Tmp_Alta4").isEmpty());
    }

    // The division saved: the rows of the seats each model gives, marked
    // "V", and the pre-link, in one batch; opened again it is the stored one.
    void grabarUnaPreVinculacionNueva()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "5101");
        // Shown first so that the isVisible check after saving means something: on a dialog never
        // shown it would be false anyway.
        d->show();
        I::Elegir(*d, "5105");
        I::MarcarTodo(*d, 0);
        // The gesture gives every free seat to 5101. 5105 keeps its stock of 47 and 48, and the
        // rest of its map is Asignada.
        QCOMPARE(I::Butacas(*d, 1, I::E::Seleccionada), QStringList());
        const QStringList segundo = I::Butacas(*d, 1, I::E::Asignada);
        p.odbc.Textos.clear();
        Pruebas::LimpiarGanchos();
        d->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se guardo con éxito la Pre-Vinculación."});
        QVERIFY(!d->isVisible());
        QCOMPARE(p.Llamadas("Modelos_PreVincular_Agencias_Stock_Validar").value(0).argumentos, (QStringList{"ZOL", "5101", "5105"}));
        int lotes = 0;
        // Counts statement texts, not calls: the many row calls must all travel inside one text,
        // which is what makes the save a single batch.
        for (const QString& t : p.odbc.Textos)
            lotes += t.contains("Agencias_Stock_Tmp_Alta4") ? 1 : 0;
        QCOMPARE(lotes, 1);
        QStringList filas;
        for (const LlamadaVista& l : p.Llamadas("Agencias_Stock_Tmp_Alta4"))
            filas << l.argumentos.join('|');
        // A row names the model that gives the seat up, not the one that keeps it. Seat 47 is
        // stock of 5105, so it is stored under 5101.
        QCOMPARE(filas.first(), QString("ZOL|5101|RET001|47|SUPERV|T|101|V"));
        // The 2 are seats 47 and 48, given up by 5101; the others are the seats Asignada on the
        // second map, given up by 5105.
        QCOMPARE(filas.size(), 2 + segundo.size());
        QCOMPARE(filas.last(), "ZOL|5105|RET001|" + segundo.last() + "|SUPERV|T|101|V");
        // "A" stores a new pre-link, and the id is 0 because it has none yet.
        QCOMPARE(p.Llamadas("Modelos_PreVincular_Agencias_Stock_ABM").value(0).argumentos,
                 (QStringList{"A", "0", "ZOL", "5101", "5105", "SUPERV"}));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Empresa = 'ZOL' AND Modelo1 = '5101' AND Modelo2 = '5105'"),
                 QString("1"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosButacasFijas WHERE Empresa = 'ZOL' AND Modelo = '5105' AND Origen = 'V'"),
                 QString::number(segundo.size()));

        // A fresh dialog on the same data has to rebuild the division from the stored rows alone.
        // Finding the pre-link is what turns its mode from new to modify.
        auto otra = I::Abrir(p, "5101");
        QCOMPARE(otra->windowTitle(), QString("Modelos - Pre-Vincular (MODIFICACIÓN)"));
        QVERIFY(!otra->cmdSeleccionar->isVisibleTo(otra.get()));
        QVERIFY(otra->cmdAnular->isVisibleTo(otra.get()));
        QCOMPARE(I::Butacas(*otra, 0, I::E::Asignada), (QStringList{"47", "48"}));
        QCOMPARE(I::Butacas(*otra, 1, I::E::Asignada), segundo);
        QVERIFY(otra->Tablero.DivisionCompleta(0));
        QVERIFY(otra->Tablero.DivisionCompleta(1));
    }

    // A failed row or a refused pre-link stores nothing and never reports
    // success; the dialog stays for another try.
    void unFalloDetieneLaGrabacion_data()
    {
        // falla picks which failure is set up, and mensaje is the one text the user may see.
        QTest::addColumn<QString>("falla");
        QTest::addColumn<QString>("mensaje");
        // The driver's error is the one message: the window's text for a missing answer does not follow it.
        QTest::newRow("una fila falla") << "fila" << "la fila no entra";
        QTest::newRow("el servidor la rechaza") << "rechazo" << "El Modelo existe en una Pre-Vinculación. Imposible utilizar.";
    }
    void unFalloDetieneLaGrabacion()
    {
        namespace I = tst_PreVinculoModelosInterno;
        QFETCH(QString, falla);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "5101");
        QVERIFY(Usuario::Mostrar(d.get()));
        I::Elegir(*d, "5105");
        I::MarcarTodo(*d, 0);
        Pruebas::LimpiarGanchos();
        {
            // The two helpers live in this block so that they act on the click and are gone before
            // the database is checked. They are optional because each case builds just one of
            // them.
            std::optional<RechazoServidor> fila;
            std::optional<AntesDeLlamada> otro;
            // The refusal starts at the second call, so the first row is let through. The count of
            // "V" rows at the end shows that it was not kept either.
            if (falla == "fila")
                fila.emplace("Agencias_Stock_Tmp_Alta4", "la fila no entra", RechazoServidor::Forma::Error).DesdeLaLlamada(2);
            // Validation passes first; another planner's pre-link is there when it is stored.
            else
                otro.emplace("Modelos_PreVincular_Agencias_Stock_ABM", [&p] {
                    // This pre-link takes 5105, the second model, so the one being saved must be
                    // refused. Its Modelo1 is 5105, which leaves the later count for 5101 at 0.
                    p.Sql("INSERT INTO ModelosPreVinculaciones (Empresa, Modelo1, Modelo2, ParadaDesde, AltaFecha, AltaUsuario) "
                          "VALUES ('ZOL', '5105', '5107', 101, " + Pruebas::AhoraSql() + ", 'SUPERV')");
                });
            QVERIFY(Usuario::Pulsar(d->cmdAceptar));
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(!Pruebas::TextosMostrados().contains("Se guardo con éxito la Pre-Vinculación."));
        QVERIFY(d->isVisible());
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE Empresa = 'ZOL' AND Modelo1 = '5101'"), QString("0"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosButacasFijas WHERE Empresa = 'ZOL' AND Modelo IN ('5101', '5105') AND Origen = 'V'"),
                 QString("0"));
    }

    // The stored pre-link: modify mode with its division, saved as "M"
    // without the check, then cancelled as "B".
    void modificarYAnularLaGuardada()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        // Read from the table rather than written in the test, since the same id must show up in
        // the dialog and in the "M" and "B" calls.
        const QString id = p.Valor("SELECT ModelosPreVinculacionId FROM ModelosPreVinculaciones WHERE Empresa = 'ZOL' AND Modelo1 = '4007'");
        auto d = I::Abrir(p, "4007");
        QCOMPARE(d->windowTitle(), QString("Modelos - Pre-Vincular (MODIFICACIÓN)"));
        QCOMPARE(d->PreVinculacionId, id);
        QCOMPARE(d->lblCodigoModelo2->text(), QString("4009"));
        QVERIFY(d->Tablero.DivisionCompleta(0));
        QVERIFY(d->Tablero.DivisionCompleta(1));
        QCOMPARE(I::Butacas(*d, 0, I::E::Stock), (QStringList{"3", "4"}));
        QCOMPARE(I::Butacas(*d, 1, I::E::Stock), QStringList{"40"});
        // A seat of the first model goes to the second.
        const QString butaca = I::Butacas(*d, 0, I::E::Seleccionada).value(0);
        // In a complete division the seat is Seleccionada on the first map and Asignada on the
        // second. It is freed on both, so that the gesture on the second map finds it free to
        // take.
        I::Poner(*d, 0, butaca, I::E::Libre);
        I::Poner(*d, 1, butaca, I::E::Libre);
        const auto lugar = d->Tablero.Ubicar(butaca).value();
        vaSpread* g = d->Tablero.Grilla(1, lugar.Piso);
        // The same cell as both corners selects a single seat, and the MouseUp that follows takes
        // it for 4009.
        g->SetSelection(lugar.Columna, lugar.Fila, lugar.Columna, lugar.Fila);
        emit g->MouseUp(1, 0, 0, 0);
        d->show();
        d->cmdAceptar->click();
        QVERIFY(p.Llamadas("Modelos_PreVincular_Agencias_Stock_Validar").isEmpty());
        QCOMPARE(p.Llamadas("Modelos_PreVincular_Agencias_Stock_ABM").value(0).argumentos,
                 (QStringList{"M", id, "ZOL", "4007", "4009", "SUPERV"}));
        // The seat now belongs to 4009, so its "V" row stands under 4007, the model that gave it
        // up.
        QCOMPARE(p.Valor("SELECT Modelo FROM ModelosButacasFijas WHERE Empresa = 'ZOL' AND Origen = 'V' AND Modelo IN ('4007', '4009') "
                         "AND Butaca = " + butaca),
                 QString("4007"));

        // Opening again also empties the statement log, so the first ABM call found below is the
        // "B" and not the earlier "M".
        auto otra = I::Abrir(p, "4007");
        Pruebas::LimpiarGanchos();
        // The answer has to be waiting before cmdAnular is pressed, because the question comes up
        // inside that click.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        otra->show();
        otra->cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿ Desea anular la Pre-Vinculación de los modelos de la Empresa ZOL ?",
                                                          "Se anulo con éxito la Pre-Vinculación."}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).titulo, QString("Anulación de Pre-Vinculación"));
        QCOMPARE(p.Llamadas("Modelos_PreVincular_Agencias_Stock_ABM").value(0).argumentos,
                 (QStringList{"B", id, "ZOL", "4007", "4009", "SUPERV"}));
        QVERIFY(!otra->isVisible());
        // Cancelling removes the pre-link and, with it, the "V" rows of both models.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosPreVinculaciones WHERE ModelosPreVinculacionId = " + id), QString("0"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosButacasFijas WHERE Empresa = 'ZOL' AND Origen = 'V' AND Modelo IN ('4007', '4009')"),
                 QString("0"));
    }

    // The stored pre-link of 4007 and 4009: the user presses Aceptar or
    // Anular (and Yes) with the mouse; the server refuses (its answer row,
    // or a driver error in a row of the batch): its message alone after the
    // question, the dialog open with both divisions as they were, nothing
    // stored or removed.
    void unaPreVinculacionRechazadaQuedaComoEstaba_data()
    {
        QTest::addColumn<bool>("anular");
        QTest::addColumn<QString>("procedimiento");
        // The kind of refusal travels as an int and is cast back to RechazoServidor::Forma where
        // the refusal is set up.
        QTest::addColumn<int>("forma");
        using F = RechazoServidor::Forma;
        QTest::newRow("grabar, con su respuesta") << false << "Modelos_PreVincular_Agencias_Stock_ABM" << int(F::Respuesta);
        QTest::newRow("grabar, un error en una fila") << false << "Agencias_Stock_Tmp_Alta4" << int(F::Error);
        QTest::newRow("anular, con su respuesta") << true << "Modelos_PreVincular_Agencias_Stock_ABM" << int(F::Respuesta);
        QTest::newRow("anular, por un error") << true << "Modelos_PreVincular_Agencias_Stock_ABM" << int(F::Error);
    }
    void unaPreVinculacionRechazadaQuedaComoEstaba()
    {
        namespace I = tst_PreVinculoModelosInterno;
        QFETCH(bool, anular);
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "4007");
        QVERIFY(Usuario::Mostrar(d.get()));
        // Gives six strings, three states for each of the two maps. A seat that changed state or
        // became Libre would alter at least one of them, so comparing the lists is enough to see
        // that the division stayed put.
        const auto division = [&] {
            QStringList r;
            for (int lado : {0, 1})
                for (I::E e : {I::E::Stock, I::E::Seleccionada, I::E::Asignada})
                    r << I::Butacas(*d, lado, e).join(',');
            return r;
        };
        const QStringList antes = division();
        // Taken before the click and compared after it, to show that the refused operation left
        // the server's data unchanged.
        const auto huellas = p.servidor.Huellas();
        const QString mensaje = "Otro planificador cambió la Pre-Vinculación";
        Pruebas::LimpiarGanchos();
        // Saving asks nothing, so an answer is prepared for the annulment alone.
        if (anular)
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma(forma));
            QVERIFY(Usuario::Pulsar(anular ? d->cmdAnular : d->cmdAceptar));
            // Shows that the click did reach the procedure and was refused once. Without this, an
            // unchanged division could just mean that nothing was sent.
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(),
                 (anular ? QStringList{"¿ Desea anular la Pre-Vinculación de los modelos de la Empresa ZOL ?", mensaje}
                         : QStringList{mensaje}));
        QVERIFY(d->isVisible());
        QCOMPARE(division(), antes);
        QCOMPARE(p.servidor.Huellas(), huellas);
    }

    // With both maps drawn the dialog, frame included, fits the work area
    // with its buttons in sight.
    void elDialogoCabeEnLaPantalla()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "4007");
        d->show();
        // Sizes and frame margins are dependable only once the window is really on screen, so they
        // are read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const QMargins marco = d->Marco();
        // height() leaves out the window frame, so its top and bottom margins are added before
        // comparing with the work area.
        QVERIFY2(d->height() + marco.top() + marco.bottom() <= d->screen()->availableGeometry().height(),
                 qPrintable(QString::number(d->height())));
        // The button's corner is mapped into the dialog's coordinates, since its own position is
        // relative to its parent widget. The casts give the list one common pointer type.
        for (QWidget* b : {static_cast<QWidget*>(d->cmdAceptar), static_cast<QWidget*>(d->cmdCancelar)})
            QVERIFY(d->rect().contains(QRect(b->mapTo(d.get(), QPoint(0, 0)), b->size())));
        QCOMPARE(d->Tablero.Alta(0)->height(), d->Tablero.Alta(1)->height());
    }

    // The second model of a stored pre-link cannot start one of its own.
    void unModeloEnUsoSoloSeCierra()
    {
        namespace I = tst_PreVinculoModelosInterno;
        PlanificacionDePrueba p;
        auto d = I::Abrir(p, "4009");
        // Abrir empties the statement log but not the messages, so the one raised while loading is
        // still here to be checked.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El Modelo existe en una Pre-Vinculación. Imposible utilizar."});
        QVERIFY(!d->cmdSeleccionar->isVisibleTo(d.get()));
        QVERIFY(!d->cmdAceptar->isEnabled());
        QVERIFY(d->cmdCancelar->isEnabled());
        // The map is not drawn at all for a model in use, so there are no seats to mark.
        QCOMPARE(d->grdDistribucionAlta->MaxRows(), 0);
    }

    // The picker: the first model's time as the window, the seat-map
    // colours, the time check, the journey check and what the search hides.
    void elSelectorDelSegundoModelo()
    {
        PlanificacionDePrueba p;
        // Used here without the pre-link dialog, so the test fills in what that dialog would pass,
        // and does so before Cargar.
        frmModelosPreVincularSel s;
        s.Empresa1Destino = "ZOL";
        s.Modelo1Destino = "5101";
        s.Modelo1HoraDestino = "22:30:00";
        s.Modelo1NroOrden = "4";
        s.ModeloDistribucionEmpresa = "ZOL";
        s.ModeloDistribucionCodigo = "01";
        s.Cargar();
        QCOMPARE(s.windowTitle(), QString("Seleccionar Modelo"));
        QCOMPARE(s.fpHoraDesde->Value(), QString("22:30"));
        QCOMPARE(s.fpHoraHasta->Value(), QString("22:30"));
        QCOMPARE(s.lblHora1->text(), QString("22:30"));
        // Loading already runs a first search, with the first model's time as both ends of the
        // window.
        QCOMPARE(p.Llamadas("Modelos_PreVincular_SelModelo2").value(0).argumentos,
                 (QStringList{"ZOL", "5101", "22:30:00", "22:30", "22:30"}));
        // The upper end is still 22:30, so 23:00 to 22:30 is a reversed window and the search is
        // refused with the message.
        s.fpHoraDesde->SetValue("23:00");
        s.cmdBuscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"La hora desde debe ser anterior o igual a la hora hasta"});
        Pruebas::LimpiarGanchos();
        s.fpHoraDesde->SetValue("00:00");
        s.fpHoraHasta->SetValue("23:59");
        s.cmdBuscar->click();
        const vaSpread* g = s.grdModelos;
        QVERIFY(tst_PreVinculoModelosInterno::FilaModelo(g, "5104") > 0);
        // The colour follows the row's seat map: "01", the map of 5101, gets the compatible colour
        // and any other code the incompatible one.
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(g->Efectivo(3, f).fondo.rgb(), (Celda(g, "Plano Micro", f) == "01" ? GrillaCandidatos::ColorCompatible()
                                                                                      : GrillaCandidatos::ColorIncompatible())
                                                        .rgb());
        // Another seat map.
        s.grdModelos->SetActiveCell(2, tst_PreVinculoModelosInterno::FilaModelo(g, "5104"));
        s.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El Plano Micro del servicio seleccionado no es compatible con el plano del servicio a vincular."});
        // A journey that does not start on the first model's.
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        // Moving to the row is enough to load that model's journey. The log was emptied just
        // before, so value(0) is the call for 5106.
        s.grdModelos->SetActiveCell(2, tst_PreVinculoModelosInterno::FilaModelo(g, "5106"));
        QCOMPARE(p.Llamadas("Modelos_Recorrido_Grilla2").value(0).argumentos.value(1), QString("102"));
        s.cmdAceptar->click();
        // 5106 gets past the seat-map check, and then the server is asked about the two journeys.
        QCOMPARE(p.Llamadas("Modelos_PreVincular_Verifica_Recorrido").value(0).argumentos, (QStringList{"ZOL", "5101", "ZOL", "5106"}));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El recorrido del modelo 5106 no parte de una parada del recorrido del modelo 5101"});
        QVERIFY(!s.GetExito());
        // What the search hides.
        Pruebas::LimpiarGanchos();
        // The signal carries a pointer to the key code, so each key needs an int variable. Two x's
        // make a search text that leaves no row to accept.
        for (int c : {'x', 'x'})
            emit s.grdModelos->KeyPress(&c);
        s.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ningún servicio seleccionado"});
        // Enter accepts a good one.
        Pruebas::LimpiarGanchos();
        // 8 is Backspace. It is sent twice, once for each x typed, and the list is whole again
        // before 5105 is looked for.
        int retroceso = 8;
        emit s.grdModelos->KeyPress(&retroceso);
        emit s.grdModelos->KeyPress(&retroceso);
        s.grdModelos->SetActiveCell(2, tst_PreVinculoModelosInterno::FilaModelo(g, "5105"));
        // 13 is Enter, which accepts the active row just as cmdAceptar does.
        int enter = 13;
        emit s.grdModelos->KeyPress(&enter);
        QVERIFY(s.GetExito());
        QCOMPARE(s.GetModeloCodigo(), QString("5105"));
        QCOMPARE(s.GetModeloHora(), QString("23:00"));
        QCOMPARE(s.GetModeloDistribucion(), QString("01"));
        QCOMPARE(s.GetModeloParadaOrigen(), QString("101"));
        QVERIFY(s.lblBusqueda->text().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaPreVinculoModelos)
#include "tst_PreVinculoModelos.moc"

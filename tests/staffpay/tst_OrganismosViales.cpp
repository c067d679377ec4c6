// Receipt types, road authorities, the ties between them and the buses'
// road-authority cards against a fresh demo database: annul and activate
// with the server's answers, the editors' checks, the coloured ticks of the
// ties, and the card save in its three passes (a failure in the middle and
// the retry), with the expiry's century.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/road_authorities/EditorCodigo.h"
#include "staffpay/road_authorities/VencimientoTarjeta.h"
#include "staffpay/road_authorities/frmEntidadesViales.h"
#include "staffpay/road_authorities/frmEntidadesVialesABM.h"
#include "staffpay/road_authorities/frmEntidadesVialesAdministrar.h"
#include "staffpay/road_authorities/frmEntidadesVialesUnidades.h"
#include "staffpay/road_authorities/frmRendicionDeReintegrosComprobantesTipos.h"
#include "staffpay/road_authorities/frmRendicionDeReintegrosComprobantesTiposABM.h"
#include "staffpay/road_authorities/frmRendicionDeReintegrosComprobantesTiposOrganismos.h"
#include "ui/FuncionesVarias_Reportes.h"

// Works the windows for receipt types, road authorities, their ties and the buses' cards, largely
// through simulated clicks and keys, and checks the messages, the grids and buttons, and the rows
// left in the database. Each database test owns a ValesDePrueba, declared before its windows
// because some of them keep a pointer to its report control. Questions and modal editors open
// inside the click that causes them, so answers and scripts are set up before that click.
// RechazoServidor and AntesDeLlamada stand between a window and a named procedure to produce a
// refusal.
class PruebaOrganismosViales : public QObject {
    Q_OBJECT

    static int Fila(const vaSpread* g, const char* columna, const QString& valor)
    {
        // The column is found by its header text. Rows count from 1, so -1 can't be mistaken for
        // one, and the first match wins. The cell is trimmed but valor isn't, so valor must come
        // without outer spaces.
        const int col = GrillaVales::Columna(g, columna);
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(col, f).trimmed() == valor)
                return f;
        return -1;
    }
    static QString Celda(const vaSpread* g, const char* columna, int fila)
    {
        // Trimming makes a cell that was emptied and a cell holding blanks both read as an empty
        // string.
        return GrillaVales::Texto(g, GrillaVales::Columna(g, columna), fila).trimmed();
    }
    static std::unique_ptr<frmRendicionDeReintegrosComprobantesTipos> Comprobantes(ValesDePrueba& b)
    {
        // The window keeps a pointer into b, so b must outlive what is returned. Company and
        // permissions are set before Cargar, which loads the list for that company.
        auto w = std::make_unique<frmRendicionDeReintegrosComprobantesTipos>();
        w->Empresa = QStringLiteral("ZOL");
        w->EmpresaDesc = QStringLiteral("Zolm Bus");
        w->PermisoAlta = w->PermisoMod = w->PermisoAnu = w->PermisoImp = true;
        w->ObjetoCrystal = &b.reporte;
        w->Cargar();
        return w;
    }
    static std::unique_ptr<frmEntidadesViales> Organismos(ValesDePrueba& b)
    {
        // No company is given here: road authorities are shared, and the queries in this class
        // find them by Codigo alone, while receipt types also need Empresa.
        auto w = std::make_unique<frmEntidadesViales>();
        w->PermisoAlta = w->PermisoMod = w->PermisoAnu = w->PermisoImp = true;
        w->ObjetoCrystal = &b.reporte;
        w->Cargar();
        return w;
    }
    // A card row is tied to the chassis. The interno is the number a user types to find the bus,
    // and dominio holds the Patente column shown beside it in the window's label.
    struct Bus {
        QString chasis, interno, dominio;
    };
    // The n-th bus in service of Zolm Bus: the demo gives cards to the first three.
    static Bus ElBus(const ValesDePrueba& b, int n)
    {
        // One shared clause makes the three queries read the same row. OFFSET counts from 0, so
        // ElBus(b, 0) is the first bus and ElBus(b, 3) the fourth, one without demo cards.
        const QString desde = QStringLiteral(" FROM Internos WHERE Empresa = 'ZOL' AND Estado <> 'Baja' ORDER BY Interno LIMIT 1 OFFSET %1").arg(n);
        return {b.Valor(QStringLiteral("SELECT Chasis") + desde), b.Valor(QStringLiteral("SELECT Interno") + desde),
                b.Valor(QStringLiteral("SELECT Patente") + desde)};
    }
    static std::unique_ptr<frmEntidadesVialesUnidades> Tarjetas(const Bus& bus)
    {
        // The bus is handed over before Cargar, so the window opens with its cards already in the
        // grid. variasUnidadesSeguidas takes the other way in, where the bus is typed.
        auto w = std::make_unique<frmEntidadesVialesUnidades>();
        w->ChasisEmpresa = QStringLiteral("ZOL");
        w->AsignaDirecto = true;
        w->InternoChasis = bus.chasis;
        w->InternoNro = bus.interno;
        w->InternoDominio = bus.dominio;
        w->Cargar();
        return w;
    }
    // A card as the user enters it: a row added with the button, the
    // authority chosen from its cell's list, the number and the expiry typed.
    static int NuevaFila(frmEntidadesVialesUnidades& w, const QString& organismo, const QString& tarjeta, const QString& vence)
    {
        // Returns the grid row of the new card, or 0 when a step could not be carried out. Rows
        // start at 1, so callers can test for a result above 0.
        vaSpread* g = w.grdTarjetas;
        if (!Usuario::Mostrar(&w) || !Usuario::Pulsar(w.cmdAgregarItem))
            return 0;
        // The button appends its row at the end, so the new row is the last one.
        const int fila = g->MaxRows();
        // A choice the window refuses empties the cell (the caller looks); the rest is typed all the same.
        if (!Usuario::ElegirEnCelda(g, GrillaVales::Columna(g, "Organismo"), fila, organismo) && g->GetText(GrillaVales::Columna(g, "Organismo"), fila).isEmpty() == false)
            return 0;
        // The authority cell has to be left before typing goes on in another cell.
        if (!Usuario::Tab())
            return 0;
        // The closing Tab leaves the cell, and that is when the window takes in the value.
        if (!Usuario::EscribirEnCelda(g, GrillaVales::Columna(g, "Nro.Tarjeta"), fila, tarjeta, QKeySequence(Qt::Key_Tab)))
            return 0;
        // An empty vence leaves the expiry cell untouched. An expiry that the window refuses still
        // counts as typed, so the row number is returned and the caller looks at the message.
        if (!vence.isEmpty() && !Usuario::EscribirEnCelda(g, GrillaVales::Columna(g, "Vencimiento"), fila, vence, QKeySequence(Qt::Key_Tab)))
            return 0;
        return fila;
    }
    static int Tarjetas(const ValesDePrueba& b, const Bus& bus, const QString& organismo, const QString& condicion = "u.Anulado = '0'")
    {
        // condicion replaces the default, it isn't added to it. Without it, live cards are
        // counted; with "u.ModFecha IS NULL", for example, annulled ones count too. It is SQL text
        // that may use the aliases u and o.
        return b.Cuenta(QStringLiteral("SELECT count(*) FROM OrganismosVialesUnidades u JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId"
                                       " WHERE u.Chasis = '%1' AND o.Codigo = '%2' AND %3")
                            .arg(bus.chasis, organismo, condicion));
    }

private slots:
    void anularYActivarComprobantes_data()
    {
        // cara is the button's caption before the click, and queda is the Anulado value expected
        // in the database after it.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("cara");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("queda");
        QTest::newRow("activo") << "CO" << "&Anular" << "¿Esta Seguro que desea Anular el Comprobante seleccionado?"
                                << "El Comprobante se Anuló con Exito." << "1";
        QTest::newRow("anulado") << "TX" << "A&ctivar" << "¿Esta Seguro que desea Activar el Comprobante seleccionado?"
                                 << "El Comprobante se Activó con Exito." << "0";
    }
    void anularYActivarComprobantes()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, cara);
        QFETCH(QString, pregunta);
        QFETCH(QString, aviso);
        QFETCH(QString, queda);
        ValesDePrueba b;
        auto w = Comprobantes(b);
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" - Empresa Zolm Bus")));
        QVERIFY(Usuario::Mostrar(w.get()));
        const int columna = GrillaVales::Columna(w->grComprobantes, "Codigo");
        // The row must be chosen first, because the caption of the button follows the state of the
        // selected row.
        QVERIFY(Usuario::ClicCelda(w->grComprobantes, columna, Fila(w->grComprobantes, "Codigo", codigo)));
        QCOMPARE(w->cmdAnular->text(), cara);
        // The answer is set before the click because the question is asked, and waits for its
        // answer, inside it.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        // Two messages come from one click: the question is the first and the server's outcome the
        // last.
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().texto, pregunta);
        QCOMPARE(Pruebas::TextosMostrados().last(), aviso);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulado FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'")
                             .arg(codigo)),
                 queda);
        // The row is looked up by its code again instead of being kept from before, so the check
        // holds even if the list was reloaded in another order.
        QVERIFY(Usuario::ClicCelda(w->grComprobantes, columna, Fila(w->grComprobantes, "Codigo", codigo)));
        // The caption must now be the opposite one: CO went from "&Anular" to "A&ctivar", and TX
        // the other way round.
        QCOMPARE(w->cmdAnular->text(), cara == QLatin1String("&Anular") ? QStringLiteral("A&ctivar") : QStringLiteral("&Anular"));
    }

    void unaListaVaciaLoDice_data()
    {
        // boton is the object name that findChild looks for, so a button renamed in the window has
        // to be renamed in this table too.
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("modificar") << "cmdModificar" << "No hay Comprobantes disponibles";
        QTest::newRow("vincular") << "cmdOrganismosViales" << "No hay Comprobantes disponibles";
        // This message and the one for printing end in a full stop and the two above don't. The
        // comparison is exact.
        QTest::newRow("anular") << "cmdAnular" << "No hay Comprobantes disponibles.";
        QTest::newRow("imprimir") << "cmdImprimir" << "No hay ningún Comprobante para Imprimir.";
    }
    void unaListaVaciaLoDice()
    {
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        frmRendicionDeReintegrosComprobantesTipos w;
        w.Empresa = QStringLiteral("XYZ");
        // With each of these permissions granted, the refusal can come from the empty list and not
        // from a missing right.
        w.PermisoAlta = w.PermisoMod = w.PermisoAnu = w.PermisoImp = w.PermisoVincular = true;
        w.Cargar();
        QCOMPARE(w.grComprobantes->MaxRows(), 0);
        w.findChild<QPushButton*>(boton)->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
        // The message must be the whole reaction: no editor may have opened for a row that doesn't
        // exist.
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void unComprobanteAnuladoNoSeModificaNiVincula()
    {
        ValesDePrueba b;
        auto w = Comprobantes(b);
        w->PermisoVincular = false;
        QVERIFY(w->cmdOrganismosViales->isHidden());
        // SetActiveCell takes the column first and then the row. TX is the receipt type that the
        // demo holds as annulled.
        w->grComprobantes->SetActiveCell(1, Fila(w->grComprobantes, "Codigo", QStringLiteral("TX")));
        w->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Comprobante se encuentra Anulado."));
        // The button for this is hidden, so the method is called directly. It has to refuse an
        // annulled type by itself, without leaning on the state of the button.
        w->Vincular();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Comprobante se encuentra Anulado."));
    }

    void editorDeComprobantes()
    {
        ValesDePrueba b;
        auto w = Comprobantes(b);
        // This runs inside the click on cmdAgregar further down, while the editor is open. It is
        // found by class name, which is also what makes the static_cast valid.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosComprobantesTiposABM"), [](QWidget* v) {
            auto* e = static_cast<frmRendicionDeReintegrosComprobantesTiposABM*>(v);
            QVERIFY(e->windowTitle().endsWith(QStringLiteral(" - Empresa ZOL")));
            QVERIFY(Usuario::Mostrar(e));
            // Two spaces are as good as no code: the editor trims before it checks, and it looks
            // at the code even though the description is filled in.
            QVERIFY(Usuario::Completar(e->txtCodigo, QStringLiteral("  ")));
            QVERIFY(Usuario::Completar(e->txtDescripcion, QStringLiteral("Estacionamiento")));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay Código Ingresado"));
            // PE is already a receipt type of ZOL. The refusal must leave the editor open so that
            // the same entry can be corrected and accepted.
            QVERIFY(Usuario::EscribirSobre(e->txtCodigo, QStringLiteral("PE")) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Ya existe un Comprobante con ese Código."));
            QVERIFY(e->isVisible());
            QVERIFY(Usuario::EscribirSobre(e->txtCodigo, QStringLiteral("ES")) && Usuario::Tab());
            // The trailing spaces are there to be trimmed on saving, which the query after the
            // script looks at.
            QVERIFY(Usuario::EscribirSobre(e->txtDescripcion, QStringLiteral("Estacionamiento   ")) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdAgregar));
        QVERIFY(Fila(w->grComprobantes, "Codigo", QStringLiteral("ES")) > 0);
        // The bar is joined to the description in SQL to make its end visible. Stored spaces would
        // give "Estacionamiento   |" and fail, whereas the bare text could hide them from a
        // reader.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Descripcion || '|' FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'ES'")),
                 QStringLiteral("Estacionamiento|"));
    }

    void imprimirComprobantes()
    {
        ValesDePrueba b;
        auto w = Comprobantes(b);
        w->cmdImprimir->click();
        QCOMPARE(b.reporte.StoredProcParam[0], QStringLiteral("ZOL"));
        // Here the formula is compared as it stands, with its quotes, and it carries the user of
        // the demo session.
        QCOMPARE(b.reporte.Formulas[0], QStringLiteral("fUsuario = 'SUPERV'"));
        // QFileInfo gives size 0 for a missing file, so this also proves that the report was
        // written.
        QVERIFY(QFileInfo(b.Pdf()).size() > 0);
    }

    void unOrganismoConTarjetasNoSeAnula()
    {
        ValesDePrueba b;
        auto w = Organismos(b);
        QVERIFY(Usuario::Mostrar(w.get()));
        const int columna = GrillaVales::Columna(w->grEntidades, "Codigo");
        QVERIFY(Usuario::ClicCelda(w->grEntidades, columna, Fila(w->grEntidades, "Codigo", QStringLiteral("CNRT"))));
        // The question comes before the server is asked, so Yes is needed even for an annulment
        // that is going to be refused.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("No se puede anular el organismo porque aún posee vinculaciones con unidades."));
        // The message alone isn't enough: the row must still be active in the database.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulado FROM OrganismosViales WHERE Codigo = 'CNRT'")), QStringLiteral("0"));
        // One without cards is annulled, and the button turns.
        QVERIFY(Usuario::ClicCelda(w->grEntidades, columna, Fila(w->grEntidades, "Codigo", QStringLiteral("CAMINO"))));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Organismo se Anuló con Exito."));
        // The row is selected again so that the caption is worked out from its new state.
        QVERIFY(Usuario::ClicCelda(w->grEntidades, columna, Fila(w->grEntidades, "Codigo", QStringLiteral("CAMINO"))));
        QCOMPARE(w->cmdAnular->text(), QStringLiteral("&Activar"));
    }

    void editorDeOrganismos()
    {
        ValesDePrueba b;
        auto w = Organismos(b);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmEntidadesVialesABM"), [](QWidget* v) {
            auto* e = static_cast<frmEntidadesVialesABM*>(v);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Completar(e->txtCodigo, QStringLiteral("RUTA5")));
            QVERIFY(Usuario::Completar(e->txtDescripcion, QStringLiteral("Corredor Ruta 5")));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar Tipo de Asignación"));
            // The option at index 1 is what the database keeps as U, as the query below shows.
            // Nothing is preselected for a new authority, hence the refusal just before.
            QVERIFY(Usuario::Pulsar(e->optTipoAsignacion[1]));
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdAgregar));
        QCOMPARE(b.Valor(QStringLiteral("SELECT TipoAsignacion FROM OrganismosViales WHERE Codigo = 'RUTA5'")), QStringLiteral("U"));
        // Any type but "S" opens as "A Unidad", neither option to change.
        frmEntidadesVialesABM e;
        // With operation 1 the editor opens on an existing authority, and the code can't be
        // changed. The fields have to be set before Cargar, which turns them into the state of the
        // controls.
        e.TipoOperacion = 1;
        e.Codigo = QStringLiteral("RUTA5");
        e.TipoAsignacion = QStringLiteral("X");
        e.Cargar();
        QVERIFY(e.optTipoAsignacion[1]->isChecked());
        QVERIFY(!e.optTipoAsignacion[0]->isEnabled());
        QVERIFY(!e.txtCodigo->isEnabled());
    }

    void vinculosConOrganismos()
    {
        ValesDePrueba b;
        // The id is read as text and later placed in the query without quotes, so an empty result
        // would break that query instead of matching nothing.
        const QString id = b.Valor(QStringLiteral("SELECT ComprobanteId FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'PE'"));
        frmRendicionDeReintegrosComprobantesTiposOrganismos w;
        w.Empresa = QStringLiteral("ZOL");
        w.ComprobanteId = id;
        w.Codigo = QStringLiteral("PE");
        w.Descripcion = QStringLiteral("Peajes");
        w.Cargar();
        vaSpread* g = w.grdOrganismos;
        // The tick column has a blank header: the one before the code.
        const int colActivo = GrillaVales::Columna(g, "Codigo") - 1;
        // Rows are looked up by code each time, so the test doesn't depend on the order of the
        // grid.
        const auto fila = [g](const char* codigo) { return Fila(g, "Codigo", QString::fromLatin1(codigo)); };
        const auto activo = [g, colActivo](int f) { return g->GetText(colActivo, f).trimmed(); };
        QCOMPARE(activo(fila("AUSOL")), QStringLiteral("1"));
        // This authority must not be offered at all, and -1 is how Fila says that it isn't listed.
        QCOMPARE(fila("VIEJO"), -1);
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::ClicCelda(g, colActivo, fila("AUSOL")));                       // a tie removed
        QVERIFY(Usuario::ClicCelda(g, colActivo, fila("CNRT")));                        // a new one
        // Two clicks bring the tick back to where it was. The row is then coloured as touched,
        // although there is nothing to store for it.
        QVERIFY(Usuario::ClicCelda(g, colActivo, fila("VIALBA")));
        QVERIFY(Usuario::ClicCelda(g, colActivo, fila("VIALBA")));                      // ticked and unticked
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Codigo"), fila("CAMINO")));   // elsewhere: nothing
        const auto fondo = [g](int f) { return g->Efectivo(2, f).fondo; };
        // The colours tell the pending change apart: red for a tie that will be removed, green for
        // a new one, yellow for a row ticked and unticked again.
        QCOMPARE(fondo(fila("AUSOL")), QColor(255, 128, 128));
        QCOMPARE(fondo(fila("CNRT")), QColor(192, 255, 192));
        QCOMPARE(fondo(fila("VIALBA")), QColor(255, 255, 128));
        // The click on its code column must not have switched the tick, so CAMINO keeps the tie it
        // had.
        QCOMPARE(activo(fila("CAMINO")), QStringLiteral("1"));
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        // The inner query sorts before group_concat joins, so the text can be compared. AUSOL is
        // gone, CNRT is new, and CAMINO and PEAJRN were left alone; VIALBA, ticked and unticked,
        // is not there.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(o.Codigo, ',') FROM (SELECT o.Codigo FROM Personal_Rendicion_Comprobantes_Tipos_Organismos v"
                                        " JOIN OrganismosViales o ON o.EntidadId = v.OrganismoId WHERE v.ComprobanteId = %1 ORDER BY o.Codigo) o")
                             .arg(id)),
                 QStringLiteral("CAMINO,CNRT,PEAJRN"));
    }

    void vencimientos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("fecha");
        QTest::newRow("dos cifras de este siglo") << "31/12/49" << QDate(2049, 12, 31);
        // A two-digit year has 2000 added to it whatever its value: 49 gives 2049, 50 gives 2050
        // and 99 gives 2099. There is no pivot that would send the higher ones back to the 1900s.
        QTest::newRow("cincuenta no es 1950") << "01/01/50" << QDate(2050, 1, 1);
        QTest::newRow("noventa y nueve") << "15/06/99" << QDate(2099, 6, 15);
        QTest::newRow("cuatro cifras") << "30/06/2055" << QDate(2055, 6, 30);
        // Four digits are taken as written, so here the range counts: years before 1990 and after
        // 2100 are refused. A null date in this table means that nothing could be read.
        QTest::newRow("antes de 1990") << "31/12/1989" << QDate();
        QTest::newRow("después de 2100") << "01/01/2101" << QDate();
        // The shape is right but February has no day 31. The next row is the reverse case, a real
        // date written with dashes, and it is refused as well.
        QTest::newRow("día imposible") << "31/02/30" << QDate();
        QTest::newRow("no es fecha") << "31-12-30" << QDate();
    }
    void vencimientos()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, fecha);
        const auto leida = VencimientoTarjeta::Leer(texto);
        // A text that could not be read becomes a null date, so one comparison covers both
        // outcomes.
        QCOMPARE(leida.value_or(QDate()), fecha);
        // The dereference is sound because the comparison above has already ended the test if
        // leida was empty while fecha was valid. The value is sent month first: 31/12/49 goes out
        // as 12/31/2049.
        if (fecha.isValid())
            QCOMPARE(VencimientoTarjeta::AEnviar(*leida), fecha.toString(QStringLiteral("MM/dd/yyyy")));
    }

    // A new card's expiry typed as day/month/year on both sides of its
    // bounds: two-digit years are of this century, today is taken and
    // yesterday refused, the last day of 2100 is taken and the next not.
    // What is taken is stored and shown again.
    void vencimientoTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");  // "hoy" and "ayer" by the program's clock
        QTest::addColumn<QDate>("guardado");    // null: not saved
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("dos cifras, 2049") << "31/12/49" << QDate(2049, 12, 31) << "";
        QTest::newRow("dos cifras, 2050") << "01/01/50" << QDate(2050, 1, 1) << "";
        QTest::newRow("el último día de 2100") << "31/12/2100" << QDate(2100, 12, 31) << "";
        QTest::newRow("después de 2100") << "01/01/2101" << QDate() << "Debe indicar la fecha de Vencimiento.";
        // The table holds a null date for today, and the test fills it in from the program's
        // clock. For "ayer" the null stays and means that nothing is saved.
        QTest::newRow("hoy") << "hoy" << QDate() << "";
        QTest::newRow("ayer") << "ayer" << QDate() << "La fecha de vencimiento no puede ser menor que la fecha actual.";
    }
    void vencimientoTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(QDate, guardado);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const QDate hoy = RelojSistema::Hoy();
        // This must come before guardado is used, because a null date leads to the branch for
        // refused cards.
        if (tecleado == QLatin1String("hoy"))
            guardado = hoy;
        const QString texto = tecleado == QLatin1String("hoy")    ? hoy.toString(QStringLiteral("dd/MM/yyyy"))
                            : tecleado == QLatin1String("ayer") ? hoy.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))
                                                                : tecleado;
        // The fourth bus starts without cards, so a count of 0 or 1 afterwards speaks of the typed
        // card alone.
        const Bus bus = ElBus(b, 3);
        QVERIFY2(!bus.chasis.isEmpty(), "the demo has no fourth bus of ZOL");
        auto w = Tarjetas(bus);
        QVERIFY(NuevaFila(*w, QStringLiteral("AUSOL"), QStringLiteral("CA-1"), texto) > 0);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        const QString vence = QStringLiteral("date(u.Vencimiento) = '%1'").arg(guardado.toString(Qt::ISODate));
        if (!guardado.isValid()) {
            // The message may come while the cell is being left or when saving, and another may
            // follow it, so it is looked for anywhere in the list and not just at the end.
            if (!mensaje.isEmpty())
                QVERIFY2(Pruebas::TextosMostrados().contains(mensaje), qPrintable(Pruebas::TextosMostrados().join(u'|')));
            // A refused save keeps the window open and stores nothing.
            QVERIFY(w->isVisible());
            QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL")), 0);
            return;
        }
        // An expiry that is taken must pass without a single message, both when typed and when
        // saved.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL"), vence), 1);
        // A second window reads the card back from the database, so what it shows can't be left
        // over from the typing.
        auto otra = Tarjetas(bus);
        const int fila = Fila(otra->grdTarjetas, "Organismo", QStringLiteral("AUSOL"));
        QVERIFY(fila > 0);
        // Just the day is compared here, because the two-digit year in the cell can't tell 2000
        // from 2100. The next check covers the whole text: 1 January 2050 shows as 01/01/50.
        QCOMPARE(VencimientoTarjeta::Leer(Celda(otra->grdTarjetas, "Vencimiento", fila)).value_or(QDate()).day(), guardado.day());
        QCOMPARE(Celda(otra->grdTarjetas, "Vencimiento", fila), guardado.toString(QStringLiteral("dd/MM/yy")));
    }

    // A card past 2050 shows its two-digit year and is stored again in its
    // own century when saved unchanged.
    void unaTarjetaMasAllaDe2050ConservaSuSiglo()
    {
        ValesDePrueba b;
        const Bus bus = ElBus(b, 0);
        auto w = Tarjetas(bus);
        // The label is made of the interno, the dominio and the company code in brackets, for
        // example "12 - AB123CD (ZOL)".
        QCOMPARE(w->lblInterno->text(), bus.interno + QStringLiteral(" - ") + bus.dominio + QStringLiteral(" (ZOL)"));
        vaSpread* g = w->grdTarjetas;
        QCOMPARE(g->MaxRows(), 3);
        // The stored year 2061 is cut to 61 in the grid, so saving has to work the century out
        // again.
        QCOMPARE(Celda(g, "Vencimiento", Fila(g, "Organismo", QStringLiteral("VIALBA"))), QStringLiteral("31/12/61"));
        QVERIFY(Usuario::Mostrar(w.get()));
        // Nothing was edited, and the save must still go through and close the window without
        // changing a date.
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY(w->isHidden());
        // The dates come out in the order of the authority's code, AUSOL first and VIALBA second.
        // Taken for the last century they would read 1950 and 1961, and the comparison would fail.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(date(u.Vencimiento), ',') FROM (SELECT u.Vencimiento FROM OrganismosVialesUnidades u"
                                        " JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId WHERE u.Chasis = '%1' AND u.Anulado = '0'"
                                        " AND o.Codigo IN ('AUSOL', 'VIALBA') ORDER BY o.Codigo) u").arg(bus.chasis)),
                 QStringLiteral("2050-03-15,2061-12-31"));
    }

    void controlesDeLaGrilla()
    {
        ValesDePrueba b;
        auto w = Tarjetas(ElBus(b, 1));
        vaSpread* g = w->grdTarjetas;
        QCOMPARE(g->MaxRows(), 2);
        // The authority the bus has already: refused and emptied; the number goes on.
        const int fila = NuevaFila(*w, QStringLiteral("CNRT"), QStringLiteral("X-1"), QString());
        // The refused authority empties its cell but doesn't take the row away: it is the third,
        // after the two stored cards.
        QCOMPARE(fila, 3);
        QCOMPARE(Pruebas::TextosMostrados().first(), QStringLiteral("La unidad ya posee asignado este organismo."));
        QCOMPARE(Celda(g, "Organismo", fila), QString());
        // The expiry on both sides of today: yesterday refused and emptied, today taken.
        const int vence = GrillaVales::Columna(g, "Vencimiento");
        // The expiry is checked as the cell is left, so the message and the emptied cell are there
        // before anything is saved.
        QVERIFY(Usuario::EscribirEnCelda(g, vence, fila, RelojSistema::Hoy().addDays(-1).toString(QStringLiteral("dd/MM/yy")),
                                         QKeySequence(Qt::Key_Tab)));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La fecha de vencimiento no puede ser menor que la fecha actual."));
        QCOMPARE(Celda(g, "Vencimiento", fila), QString());
        // The limit is inclusive: a card that expires today is still accepted.
        QVERIFY(Usuario::EscribirEnCelda(g, vence, fila, RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")), QKeySequence(Qt::Key_Tab)));
        // The cell is read through Leer, so the check holds whether it shows two or four digits of
        // the year.
        QCOMPARE(VencimientoTarjeta::Leer(Celda(g, "Vencimiento", fila)).value_or(QDate()), RelojSistema::Hoy());
        // The earlier messages are cleared so that the one read next can come from nothing but the
        // save.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        // The row now has a number and an expiry but no authority, which is enough to stop the
        // save.
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un Organismo."));
        // A stored card is not deleted from the grid; a new one is.
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Nro.Tarjeta"), 1));
        QVERIFY(Usuario::Pulsar(w->cmdQuitarItem));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No se puede eliminar un registro guardado. Debe seleccionar 'Quitar'."));
        QCOMPARE(g->MaxRows(), 3);
        // This row was never stored, so it can simply disappear from the grid.
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Nro.Tarjeta"), fila));
        QVERIFY(Usuario::Pulsar(w->cmdQuitarItem));
        QCOMPARE(g->MaxRows(), 2);
    }

    // A card removed, one added, and one another user added meanwhile that
    // refuses the third pass; the retry after taking that row out adds
    // nothing twice and removes nothing twice.
    void guardarEnTresPasosYReintentar()
    {
        ValesDePrueba b;
        // The authority is created before the window is built, so that NuevaFila can choose it
        // from the cell's list further down.
        b.Sql(QString("INSERT INTO OrganismosViales (Codigo, Descripcion, TipoAsignacion, AltaUsuario, AltaFecha)"
                             " VALUES ('PEAJ2', 'Peajes del Oeste', 'U', 'SUPERV', " + Pruebas::AhoraSql() + ")"));
        const Bus bus = ElBus(b, 1);
        auto w = Tarjetas(bus);
        vaSpread* g = w->grdTarjetas;
        const int vialba = Fila(g, "Organismo", QStringLiteral("VIALBA"));
        QVERIFY(Usuario::Mostrar(w.get()));
        // The click marks the card and nothing more: the removal is carried out when the window is
        // accepted.
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Quitar"), vialba));
        QCOMPARE(Celda(g, "Quitar", vialba), QStringLiteral("1"));
        const QString vence = QStringLiteral("31/12/55");
        // The marked card still takes up its row, so the new ones are rows 3 and 4.
        QCOMPARE(NuevaFila(*w, QStringLiteral("AUSOL"), QStringLiteral("AU-77"), vence), 3);
        QCOMPARE(NuevaFila(*w, QStringLiteral("PEAJ2"), QStringLiteral("PO-1"), vence), 4);
        // This card is stored after the window has loaded and its own PEAJ2 row has been accepted.
        // The window can't know of it, so the refusal has to come from the server during the save.
        b.Sql(QString("INSERT INTO OrganismosVialesUnidades (Empresa, Chasis, OrganismoId, Tarjeta, Vencimiento, AltaUsuario, AltaFecha)"
                             " SELECT 'ZOL', '%1', EntidadId, 'PO-9', datetime(" + Pruebas::HoySql(1000) + "), 'OTRO', " + Pruebas::AhoraSql() + " FROM OrganismosViales WHERE Codigo = 'PEAJ2'")
                  .arg(bus.chasis));

        // With the list cleared, the comparison after the save can demand exactly one message.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Existe un Organismo ya asignado a la unidad.")});
        QVERIFY(w->isVisible());
        // The passes before the failure are kept: the VIALBA card is annulled and the AUSOL card
        // is stored, although the save as a whole did not finish.
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA")), 0);
        // This condition takes the place of the default one, so it finds the annulled card as
        // well. The removal has left its ModFecha empty.
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA"), QStringLiteral("u.ModFecha IS NULL")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL")), 1);
        // The grid has to follow what was really done. The removed card leaves it, so the retry
        // can't remove it again.
        QCOMPARE(Fila(g, "Organismo", QStringLiteral("VIALBA")), -1);
        // The Guardado mark is what keeps the retry from adding this card a second time.
        QCOMPARE(Celda(g, "Guardado", Fila(g, "Organismo", QStringLiteral("AUSOL"))), QStringLiteral("1"));

        // The PEAJ2 row was refused and is still unsaved, so the button may delete it, and the
        // cause of the failure goes with it.
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Nro.Tarjeta"), Fila(g, "Organismo", QStringLiteral("PEAJ2"))));
        QVERIFY(Usuario::Pulsar(w->cmdQuitarItem));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY(w->isHidden());
        // One card and not two: the retry has skipped the row that was already stored.
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL"), QStringLiteral("date(u.Vencimiento) = '2055-12-31'")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA"), QStringLiteral("u.Anulado = '1'")), 1);
        // The card left for PEAJ2 is the other user's, since the row typed here never got in.
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("PEAJ2")), 1);
    }

    void variasUnidadesSeguidas()
    {
        ValesDePrueba b;
        const Bus bus = ElBus(b, 3);
        frmEntidadesVialesUnidades w;
        // Without a bus or a company set, the window opens for any company and waits for an
        // interno.
        w.Cargar();
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" - Empresa (Todas)")));
        QVERIFY(Usuario::Mostrar(&w));
        // With this box ticked the window serves one bus after another: accepting stores the cards
        // and clears the form instead of closing it, hence the new caption.
        QVERIFY(Usuario::Pulsar(w.chkMultiple));
        QCOMPARE(w.cmdAceptar->text(), QStringLiteral("&Aplicar"));
        QVERIFY(Usuario::Escribir(w.fpInterno, QStringLiteral("999999")) && Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().last().texto, QStringLiteral("No existe 999999"));
        // Return starts the search. The field is overwritten because the number that was not found
        // is still in it.
        QVERIFY(Usuario::EscribirSobre(w.fpInterno, bus.interno) && Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        // Once the bus is found the field is emptied, ready for the next number. The grid stays
        // empty because this bus has no cards.
        QVERIFY(w.fpInterno->text().isEmpty());
        QCOMPARE(w.grdTarjetas->MaxRows(), 0);
        // The company was not typed: it comes from the bus that was found.
        QCOMPARE(w.ChasisEmpresa, QStringLiteral("ZOL"));
        // Counting from the program's clock keeps the expiry ahead of today on whatever day the
        // test runs.
        const QDate vence = RelojSistema::Hoy().addYears(4);
        QCOMPARE(NuevaFila(w, QStringLiteral("CNRT"), QStringLiteral("CN-5"), vence.toString(QStringLiteral("dd/MM/yyyy"))), 1);
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        // Storing has to clear both the cards and the label, so that the next cards aren't taken
        // for this bus by mistake.
        QCOMPARE(w.grdTarjetas->MaxRows(), 0);
        QVERIFY(w.lblInterno->text().isEmpty());
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("CNRT"),
                          "u.Anulado = '0' AND date(u.Vencimiento) = '" + vence.toString(Qt::ISODate) + "'"),
                 1);
        // The next row still carries the last bus.
        QVERIFY(Usuario::Pulsar(w.cmdAgregarItem));
        QCOMPARE(Celda(w.grdTarjetas, "Interno", 1), bus.interno);
    }

    // Cards edited for one bus, then another bus looked for: the edit is
    // asked about once; "No" keeps the bus and its edited cards, "Sí" loads
    // the other bus; nothing of the edit is stored, and a search with
    // nothing edited asks nothing.
    void otroInternoConTarjetasEditadasPreguntaAntes_data()
    {
        // The two rows cover both kinds of edit, a row added and a cell changed, because either
        // must count as unsaved work.
        QTest::addColumn<bool>("nueva");
        QTest::newRow("tarjeta agregada") << true;
        QTest::newRow("vencimiento cambiado") << false;
    }
    void otroInternoConTarjetasEditadasPreguntaAntes()
    {
        QFETCH(bool, nueva);
        ValesDePrueba b;
        const Bus uno = ElBus(b, 0), otro = ElBus(b, 1);
        frmEntidadesVialesUnidades w;
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::Escribir(w.fpInterno, uno.interno) && Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        vaSpread* g = w.grdTarjetas;
        // The number of stored cards is kept to be compared at the end, when the bus is loaded
        // again.
        const int filas = g->MaxRows();
        QVERIFY2(filas > 0, "the demo gives cards to the first bus");
        const QString etiqueta = w.lblInterno->text();
        const QDate vence = RelojSistema::Hoy().addYears(3);
        const QString texto = vence.toString(QStringLiteral("dd/MM/yyyy"));
        int fila = 1;
        // The query picks an active authority of type U that this bus doesn't have yet. One it
        // already has would be refused and the edit would not be complete.
        if (nueva)
            fila = NuevaFila(w,
                             b.Valor(QStringLiteral("SELECT Codigo FROM OrganismosViales WHERE Anulado = '0' AND TipoAsignacion = 'U' AND EntidadId NOT IN"
                                                    " (SELECT OrganismoId FROM OrganismosVialesUnidades WHERE Chasis = '%1') ORDER BY Codigo LIMIT 1")
                                         .arg(uno.chasis)),
                             QStringLiteral("PJ-77"), texto);
        else
            QVERIFY(Usuario::EscribirEnCelda(g, GrillaVales::Columna(g, "Vencimiento"), fila, texto, QKeySequence(Qt::Key_Tab)));
        QVERIFY(fila > 0);
        // One more than filas when a card was added, and the same number when an expiry was
        // changed.
        const int conEdicion = g->MaxRows();
        // Looks for the edited expiry in the database and not in the grid, to show whether
        // anything of the edit was stored.
        const auto guardadas = [&] {
            return b.Cuenta(QStringLiteral("SELECT count(*) FROM OrganismosVialesUnidades WHERE Chasis = '%1' AND date(Vencimiento) = '%2'")
                                .arg(uno.chasis, vence.toString(Qt::ISODate)));
        };
        // The result says no more than that the keys were sent. Whether the bus changed is seen in
        // the label and the grid.
        const auto buscar = [&](const Bus& bus) {
            return Usuario::EscribirSobre(w.fpInterno, bus.interno) && Usuario::Tecla(QKeySequence(Qt::Key_Return));
        };

        Pruebas::LimpiarGanchos();
        // The first search is answered with No, which must leave the label, the rows and the typed
        // text as they were.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(buscar(otro));
        // Taking the messages also empties the list, so each search below is compared with its own
        // messages alone.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(w.lblInterno->text(), etiqueta);
        QCOMPARE(g->MaxRows(), conEdicion);
        // The cell still has the four-digit year that was typed, while a card loaded from the
        // database would show two digits. The rows were therefore kept and not read again.
        QCOMPARE(Celda(g, "Vencimiento", fila), texto);
        QVERIFY(w.HayCambiosSinGuardar());

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(buscar(otro));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QVERIFY(w.lblInterno->text() != etiqueta);
        // The other bus may have no cards. If it has some, the first row must carry its number.
        QVERIFY(g->MaxRows() == 0 || Celda(g, "Interno", 1) == otro.interno);
        QCOMPARE(guardadas(), 0);
        QVERIFY(!w.HayCambiosSinGuardar());
        // Going back to the first bus after the discarded edit must ask nothing, and it must show
        // as many cards as at the start.
        QVERIFY(buscar(uno));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        QCOMPARE(g->MaxRows(), filas);
    }

    void administrar()
    {
        ValesDePrueba b;
        // The window prints through the program's main report control, which is set here for the
        // whole process. It is put back to null at the end, since b.reporte is destroyed with b.
        FuncionesVarias::FijarControlReportePrincipal(&b.reporte);
        frmEntidadesVialesAdministrar w;
        w.Empresa = QStringLiteral("ZOL Zolm Bus");
        w.PermisoAsignar = false;
        w.Cargar();
        QCOMPARE(w.grInternos->MaxRows(), 0);
        // The button is disabled because of the missing permission and not because the grid is
        // still empty.
        QVERIFY(!w.cmdVincular->isEnabled());
        // At first the limit is the end of tomorrow, written month first: on 15 June 2026 it would
        // be "06/16/2026 23:59".
        QCOMPARE(w.LimiteVencimiento(), RelojSistema::Hoy().addDays(1).toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"));
        w.fpFechaHasta->SetFecha(RelojSistema::Hoy().addDays(30));
        w.cmdBuscar->click();
        const int hasta = w.grInternos->MaxRows();
        QVERIFY(hasta > 0);
        w.chkTodos->setChecked(true);
        // Ticking the box for all of them lifts the limit, which the window expresses as an empty
        // text and not as a distant date.
        QVERIFY(w.LimiteVencimiento().isEmpty());
        w.cmdBuscar->click();
        // The search without a limit must find strictly more rows, or it would not show that the
        // limit filters anything.
        QVERIFY(w.grInternos->MaxRows() > hasta);
        w.cmdImprimir->click();
        QCOMPARE(b.reporte.Formulas[0], QStringLiteral("fOrganismoVial = '<Todos>'"));
        QCOMPARE(b.reporte.Formulas[1], QStringLiteral("fTodas = 'SI'"));
        // The company was given as code and name, and the procedure receives the code alone.
        QCOMPARE(b.reporte.StoredProcParam[0], QStringLiteral("ZOL"));
        QVERIFY(QFileInfo(b.Pdf()).size() > 0);
        FuncionesVarias::FijarControlReportePrincipal(nullptr);
    }

    // A new receipt type or road authority typed in the shown editor,
    // opened from its shown list, refused by the server: another user gave
    // the code meanwhile, or any reason. The refusal is the only message;
    // the editor stays with what was typed and nothing of it is stored.
    void altaRechazada_data()
    {
        QTest::addColumn<bool>("organismo");
        QTest::addColumn<QString>("cambio");  // empty: the procedure refuses with return 1
        QTest::addColumn<QString>("mensaje");
        // The other user's row has the same code but a different description, which lets the test
        // tell the two apart.
        QTest::newRow("comprobante: otro usuario dio el código")
            << false << "INSERT INTO Personal_Rendicion_Comprobantes_Tipos (Empresa, Codigo, Descripcion, Anulado, AltaUsuario, AltaFecha) "
                        "VALUES ('ZOL', 'ES', 'De otro usuario', '0', 'OTRO', '2026-01-01')"
            << "Ya existe un Comprobante con ese Código.";
        QTest::newRow("comprobante: rechazo del servidor") << false << "" << "Error al Grabar el Comprobante.";
        QTest::newRow("organismo: otro usuario dio el código")
            << true << "INSERT INTO OrganismosViales (Codigo, Descripcion, TipoAsignacion, AltaUsuario, AltaFecha) "
                       "VALUES ('ES', 'De otro usuario', 'U', 'OTRO', '2026-01-01')"
            << "Ya existe un Organismo Vial con ese Código.";
        QTest::newRow("organismo: rechazo del servidor") << true << "" << "Error al Grabar el Organismo Vial.";
    }
    void altaRechazada()
    {
        QFETCH(bool, organismo);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const QString procedimiento = organismo ? QStringLiteral("Organismos_Viales_ABM") : QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_ABM");
        // Counting by description is needed because in two of the cases the code ES does exist
        // afterwards, stored by the other user.
        const QString guardados = organismo ? QStringLiteral("SELECT count(*) FROM OrganismosViales WHERE Descripcion = 'Estacionamiento'")
                                            : QStringLiteral("SELECT count(*) FROM Personal_Rendicion_Comprobantes_Tipos WHERE Descripcion = 'Estacionamiento'");
        // One of the two is created for each data row, and it has to live until the click that
        // calls the procedure. The null pointer later tells which case was run.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(procedimiento, QString(), RechazoServidor::Forma::Retorno, 1);
        else
            otro = std::make_unique<AntesDeLlamada>(procedimiento, [&b, cambio] { b.Sql(cambio); });
        // A failed check inside the lambda leaves the lambda alone. The flag shows that the editor
        // was opened and that the checks on it were reached and passed.
        bool visto = false;
        // Both editors derive from EditorCodigo, so one set of steps serves them. Receipt types
        // have no assignment option and pass a null tipo.
        const auto editar = [&](EditorCodigo* e, QRadioButton* tipo) {
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Completar(e->txtCodigo, QStringLiteral("ES")));
            QVERIFY(Usuario::Completar(e->txtDescripcion, QStringLiteral("Estacionamiento")));
            if (tipo)
                QVERIFY(Usuario::Pulsar(tipo));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QVERIFY(e->isVisible());
            QCOMPARE(e->txtCodigo->text(), QStringLiteral("ES"));
            QCOMPARE(e->txtDescripcion->text(), QStringLiteral("Estacionamiento"));
            QCOMPARE(b.Valor(guardados), QStringLiteral("0"));
            visto = true;
            // The refused editor is still open, and its modal run has to end before the list
            // window gets control back.
            QVERIFY(Usuario::Pulsar(e->cmdCancelar));
        };
        if (organismo) {
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmEntidadesVialesABM"), [&](QWidget* v) {
                auto* e = static_cast<frmEntidadesVialesABM*>(v);
                editar(e, e->optTipoAsignacion[1]);
            });
            auto w = Organismos(b);
            QVERIFY(Usuario::Mostrar(w.get()));
            QVERIFY(Usuario::Pulsar(w->cmdAgregar));
        } else {
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosComprobantesTiposABM"),
                                             [&](QWidget* v) { editar(static_cast<EditorCodigo*>(v), nullptr); });
            auto w = Comprobantes(b);
            QVERIFY(Usuario::Mostrar(w.get()));
            QVERIFY(Usuario::Pulsar(w->cmdAgregar));
        }
        QVERIFY(visto);
        // Exactly one refused call shows that the message came from the server's answer and not
        // from a check in the editor, and that the save was not tried twice.
        if (rechazo)
            QCOMPARE(rechazo->Rechazadas(), 1);
        if (otro)
            QCOMPARE(otro->Veces(), 1);
    }

    // The annulment from the shown list refused by the server: annulled by
    // another user meanwhile, a card given meanwhile to an authority, or any
    // reason. One message after the question; nothing changes.
    void anulacionRechazada_data()
    {
        // queda is the Anulado value expected at the end. It is 1 where the other user has
        // annulled the row in the meantime, because that change stays, and 0 where nothing was
        // annulled.
        QTest::addColumn<bool>("organismo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("cambio");  // empty: refused with return 9
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");
        QTest::newRow("comprobante anulado entretanto")
            << false << "CO" << "UPDATE Personal_Rendicion_Comprobantes_Tipos SET Anulado = '1' WHERE Empresa = 'ZOL' AND Codigo = 'CO'"
            << "Error al anular el Comprobante.\nPor favor, vuelva a intentarlo." << "1";
        QTest::newRow("comprobante, rechazo del servidor") << false << "CO" << "" << "Error al realizar la operación." << "0";
        QTest::newRow("organismo anulado entretanto") << true << "CAMINO" << "UPDATE OrganismosViales SET Anulado = '1' WHERE Codigo = 'CAMINO'"
                                                      << "Error al anular el Organismo.\nPor favor, vuelva a intentarlo." << "1";
        QTest::newRow("organismo con una tarjeta dada entretanto")
            << true << "CAMINO"
            << "INSERT INTO OrganismosVialesUnidades (Empresa, Chasis, OrganismoId, Tarjeta, Vencimiento, AltaUsuario, AltaFecha) SELECT 'ZOL', "
               "(SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' ORDER BY Interno LIMIT 1), EntidadId, 'C-1', '2030-01-01 00:00:00', 'OTRO', "
               "'2026-01-01' FROM OrganismosViales WHERE Codigo = 'CAMINO'"
            << "No se puede anular el organismo porque aún posee vinculaciones con unidades." << "0";
    }
    void anulacionRechazada()
    {
        QFETCH(bool, organismo);
        QFETCH(QString, codigo);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        ValesDePrueba b;
        const QString procedimiento = organismo ? QStringLiteral("Organismos_Viales_Anular") : QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Anular");
        const QString estado = organismo ? QStringLiteral("SELECT Anulado FROM OrganismosViales WHERE Codigo = '%1'").arg(codigo)
                                         : QStringLiteral("SELECT Anulado FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'").arg(codigo);
        // Both are declared outside the branches because g and anular point into the window and
        // are used after the branch has ended.
        std::unique_ptr<frmEntidadesViales> organismos;
        std::unique_ptr<frmRendicionDeReintegrosComprobantesTipos> comprobantes;
        vaSpread* g = nullptr;
        QPushButton* anular = nullptr;
        if (organismo) {
            organismos = Organismos(b);
            QVERIFY(Usuario::Mostrar(organismos.get()));
            g = organismos->grEntidades;
            anular = organismos->cmdAnular;
        } else {
            comprobantes = Comprobantes(b);
            QVERIFY(Usuario::Mostrar(comprobantes.get()));
            g = comprobantes->grComprobantes;
            anular = comprobantes->cmdAnular;
        }
        const int fila = Fila(g, "Codigo", codigo);
        QVERIFY2(fila > 0, qPrintable(QStringLiteral("the demo lacks ") + codigo));
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Codigo"), fila));
        // The refusal is prepared once the list is loaded and the row chosen. The window therefore
        // still shows the row as active and offers to annul it.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(procedimiento, QString(), RechazoServidor::Forma::Retorno, 9);
        else
            otro = std::make_unique<AntesDeLlamada>(procedimiento, [&b, cambio] { b.Sql(cambio); });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(anular));
        const QStringList textos = Pruebas::TextosMostrados();
        // The question and one answer: a second error message, or a notice of success, would
        // change the count.
        QCOMPARE(textos.size(), 2);
        QCOMPARE(textos.last(), mensaje);
        QCOMPARE(b.Valor(estado), queda);
    }

    // The ties of a receipt type refused by the server: nothing of them is
    // stored and the window says so.
    void vinculosRechazados()
    {
        ValesDePrueba b;
        const QString id = b.Valor(QStringLiteral("SELECT ComprobanteId FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'PE'"));
        // The ids are sorted before they are joined, so the texts from before and after can be
        // compared whatever order the rows are stored in.
        const QString vinculos = QStringLiteral("SELECT group_concat(OrganismoId, ',') FROM (SELECT OrganismoId FROM "
                                                "Personal_Rendicion_Comprobantes_Tipos_Organismos WHERE ComprobanteId = %1 ORDER BY OrganismoId)").arg(id);
        const QString antes = b.Valor(vinculos);
        frmRendicionDeReintegrosComprobantesTiposOrganismos w;
        w.Empresa = QStringLiteral("ZOL");
        w.ComprobanteId = id;
        w.Codigo = QStringLiteral("PE");
        w.Descripcion = QStringLiteral("Peajes");
        w.Cargar();
        QVERIFY(Usuario::Mostrar(&w));
        vaSpread* g = w.grdOrganismos;
        const int colActivo = GrillaVales::Columna(g, "Codigo") - 1;
        QVERIFY(Usuario::ClicCelda(g, colActivo, Fila(g, "Codigo", QStringLiteral("CNRT"))));
        // The refusal is set on the procedure that stores the ties, after the window has loaded
        // and the tick has been changed.
        RechazoServidor r(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Organismos_Alta"), QString(), RechazoServidor::Forma::Retorno, 2);
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Error al guardar Vinculación.")});
        QVERIFY(w.isVisible());
        // The ties must be the same as before the click, with neither the new one added nor the
        // old ones lost.
        QCOMPARE(b.Valor(vinculos), antes);
    }

    // A card taken off a bus and refused by the server: the card stays.
    void quitarUnaTarjetaRechazado()
    {
        ValesDePrueba b;
        const Bus bus = ElBus(b, 1);
        auto w = Tarjetas(bus);
        QVERIFY(Usuario::Mostrar(w.get()));
        vaSpread* g = w->grdTarjetas;
        const int vialba = Fila(g, "Organismo", QStringLiteral("VIALBA"));
        QVERIFY2(vialba > 0, "the demo gives the second bus no VIALBA card");
        QVERIFY(Usuario::ClicCelda(g, GrillaVales::Columna(g, "Quitar"), vialba));
        QCOMPARE(Celda(g, "Quitar", vialba), QStringLiteral("1"));
        // The mark in the Quitar column is already made, and the refusal meets the procedure that
        // carries it out on saving.
        RechazoServidor r(QStringLiteral("Organismos_Viales_Unidades_Baja"), QString(), RechazoServidor::Forma::Retorno, 1);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Error quitar Organismo.")});
        QVERIFY(w->isVisible());
        // The default condition counts live cards, so 1 means that the card is still there and has
        // not been annulled.
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA")), 1);
    }
};

ZOLM_PRUEBA(PruebaOrganismosViales)

#include "tst_OrganismosViales.moc"

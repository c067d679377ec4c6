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

#include "ValesDePrueba.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/vales/GrillaVales.h"
#include "staffpay/viales/VencimientoTarjeta.h"
#include "staffpay/viales/frmEntidadesViales.h"
#include "staffpay/viales/frmEntidadesVialesABM.h"
#include "staffpay/viales/frmEntidadesVialesAdministrar.h"
#include "staffpay/viales/frmEntidadesVialesUnidades.h"
#include "staffpay/viales/frmRendicionDeReintegrosComprobantesTipos.h"
#include "staffpay/viales/frmRendicionDeReintegrosComprobantesTiposABM.h"
#include "staffpay/viales/frmRendicionDeReintegrosComprobantesTiposOrganismos.h"
#include "ui/FuncionesVarias_Reportes.h"

class PruebaOrganismosViales : public QObject {
    Q_OBJECT

    static int Fila(const vaSpread* g, const char* columna, const QString& valor)
    {
        const int col = GrillaVales::Columna(g, columna);
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(col, f).trimmed() == valor)
                return f;
        return -1;
    }
    static QString Celda(const vaSpread* g, const char* columna, int fila)
    {
        return GrillaVales::Texto(g, GrillaVales::Columna(g, columna), fila).trimmed();
    }
    static void Escribir(vaSpread* g, const char* columna, int fila, const QString& texto)
    {
        const int col = GrillaVales::Columna(g, columna);
        g->SetText(col, fila, texto);
        Q_EMIT g->Change(col, fila);
    }
    static std::unique_ptr<frmRendicionDeReintegrosComprobantesTipos> Comprobantes(ValesDePrueba& b)
    {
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
        auto w = std::make_unique<frmEntidadesViales>();
        w->PermisoAlta = w->PermisoMod = w->PermisoAnu = w->PermisoImp = true;
        w->ObjetoCrystal = &b.reporte;
        w->Cargar();
        return w;
    }
    struct Bus {
        QString chasis, interno, dominio;
    };
    // The n-th bus in service of Zolm Bus: the demo gives cards to the first three.
    static Bus ElBus(const ValesDePrueba& b, int n)
    {
        const QString desde = QStringLiteral(" FROM Internos WHERE Empresa = 'ZOL' AND Estado <> 'Baja' ORDER BY Interno LIMIT 1 OFFSET %1").arg(n);
        return {b.Valor(QStringLiteral("SELECT Chasis") + desde), b.Valor(QStringLiteral("SELECT Interno") + desde),
                b.Valor(QStringLiteral("SELECT Patente") + desde)};
    }
    static std::unique_ptr<frmEntidadesVialesUnidades> Tarjetas(const Bus& bus)
    {
        auto w = std::make_unique<frmEntidadesVialesUnidades>();
        w->ChasisEmpresa = QStringLiteral("ZOL");
        w->AsignaDirecto = true;
        w->InternoChasis = bus.chasis;
        w->InternoNro = bus.interno;
        w->InternoDominio = bus.dominio;
        w->Cargar();
        return w;
    }
    static int NuevaFila(frmEntidadesVialesUnidades& w, const QString& organismo, const QString& tarjeta, const QString& vence)
    {
        w.cmdAgregarItem->click();
        const int fila = w.grdTarjetas->MaxRows();
        Escribir(w.grdTarjetas, "Organismo", fila, organismo);
        Escribir(w.grdTarjetas, "Nro.Tarjeta", fila, tarjeta);
        Escribir(w.grdTarjetas, "Vencimiento", fila, vence);
        return fila;
    }
    static int Tarjetas(const ValesDePrueba& b, const Bus& bus, const QString& organismo, const QString& condicion = "u.Anulado = '0'")
    {
        return b.Cuenta(QStringLiteral("SELECT count(*) FROM OrganismosVialesUnidades u JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId"
                                       " WHERE u.Chasis = '%1' AND o.Codigo = '%2' AND %3")
                            .arg(bus.chasis, organismo, condicion));
    }

private slots:
    void anularYActivarComprobantes_data()
    {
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
        w->grComprobantes->SetActiveCell(1, Fila(w->grComprobantes, "Codigo", codigo));
        QCOMPARE(w->cmdAnular->text(), cara);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdAnular->click();
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().texto, pregunta);
        QCOMPARE(Pruebas::TextosMostrados().last(), aviso);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulado FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = '%1'")
                             .arg(codigo)),
                 queda);
        w->grComprobantes->SetActiveCell(1, Fila(w->grComprobantes, "Codigo", codigo));
        QCOMPARE(w->cmdAnular->text(), cara == QLatin1String("&Anular") ? QStringLiteral("A&ctivar") : QStringLiteral("&Anular"));
    }

    void unaListaVaciaLoDice_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("modificar") << "cmdModificar" << "No hay Comprobantes disponibles";
        QTest::newRow("vincular") << "cmdOrganismosViales" << "No hay Comprobantes disponibles";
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
        w.PermisoAlta = w.PermisoMod = w.PermisoAnu = w.PermisoImp = w.PermisoVincular = true;
        w.Cargar();
        QCOMPARE(w.grComprobantes->MaxRows(), 0);
        w.findChild<QPushButton*>(boton)->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void unComprobanteAnuladoNoSeModificaNiVincula()
    {
        ValesDePrueba b;
        auto w = Comprobantes(b);
        w->PermisoVincular = false;
        QVERIFY(w->cmdOrganismosViales->isHidden());
        w->grComprobantes->SetActiveCell(1, Fila(w->grComprobantes, "Codigo", QStringLiteral("TX")));
        w->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Comprobante se encuentra Anulado."));
        w->Vincular();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Comprobante se encuentra Anulado."));
    }

    void editorDeComprobantes()
    {
        ValesDePrueba b;
        auto w = Comprobantes(b);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosComprobantesTiposABM"), [](QWidget* v) {
            auto* e = static_cast<frmRendicionDeReintegrosComprobantesTiposABM*>(v);
            QVERIFY(e->windowTitle().endsWith(QStringLiteral(" - Empresa ZOL")));
            e->txtCodigo->setText(QStringLiteral("  "));
            e->txtDescripcion->setText(QStringLiteral("Estacionamiento"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay Código Ingresado"));
            e->txtCodigo->setText(QStringLiteral("PE"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Ya existe un Comprobante con ese Código."));
            QVERIFY(e->isVisible());
            e->txtCodigo->setText(QStringLiteral("ES"));
            e->txtDescripcion->setText(QStringLiteral("Estacionamiento   "));
            e->cmdAceptar->click();
        });
        w->cmdAgregar->click();
        QVERIFY(Fila(w->grComprobantes, "Codigo", QStringLiteral("ES")) > 0);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Descripcion || '|' FROM Personal_Rendicion_Comprobantes_Tipos WHERE Empresa = 'ZOL' AND Codigo = 'ES'")),
                 QStringLiteral("Estacionamiento|"));
    }

    void imprimirComprobantes()
    {
        ValesDePrueba b;
        auto w = Comprobantes(b);
        w->cmdImprimir->click();
        QCOMPARE(b.reporte.StoredProcParam[0], QStringLiteral("ZOL"));
        QCOMPARE(b.reporte.Formulas[0], QStringLiteral("fUsuario = 'SUPERV'"));
        QVERIFY(QFileInfo(b.Pdf()).size() > 0);
    }

    void unOrganismoConTarjetasNoSeAnula()
    {
        ValesDePrueba b;
        auto w = Organismos(b);
        w->grEntidades->SetActiveCell(1, Fila(w->grEntidades, "Codigo", QStringLiteral("CNRT")));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("No se puede anular el organismo porque aún posee vinculaciones con unidades."));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Anulado FROM OrganismosViales WHERE Codigo = 'CNRT'")), QStringLiteral("0"));
        // One without cards is annulled, and the button turns.
        w->grEntidades->SetActiveCell(1, Fila(w->grEntidades, "Codigo", QStringLiteral("CAMINO")));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdAnular->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El Organismo se Anuló con Exito."));
        w->grEntidades->SetActiveCell(1, Fila(w->grEntidades, "Codigo", QStringLiteral("CAMINO")));
        QCOMPARE(w->cmdAnular->text(), QStringLiteral("&Activar"));
    }

    void editorDeOrganismos()
    {
        ValesDePrueba b;
        auto w = Organismos(b);
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmEntidadesVialesABM"), [](QWidget* v) {
            auto* e = static_cast<frmEntidadesVialesABM*>(v);
            e->txtCodigo->setText(QStringLiteral("RUTA5"));
            e->txtDescripcion->setText(QStringLiteral("Corredor Ruta 5"));
            e->cmdAceptar->click();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar Tipo de Asignación"));
            e->optTipoAsignacion[1]->setChecked(true);
            e->cmdAceptar->click();
        });
        w->cmdAgregar->click();
        QCOMPARE(b.Valor(QStringLiteral("SELECT TipoAsignacion FROM OrganismosViales WHERE Codigo = 'RUTA5'")), QStringLiteral("U"));
        // Any type but "S" opens as "A Unidad", neither option to change.
        frmEntidadesVialesABM e;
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
        const auto fila = [g](const char* codigo) { return Fila(g, "Codigo", QString::fromLatin1(codigo)); };
        const auto activo = [g, colActivo](int f) { return g->GetText(colActivo, f).trimmed(); };
        QCOMPARE(activo(fila("AUSOL")), QStringLiteral("1"));
        QCOMPARE(fila("VIEJO"), -1);
        w.ClickGrilla(colActivo, fila("AUSOL"));                       // a tie removed
        w.ClickGrilla(colActivo, fila("CNRT"));                        // a new one
        w.ClickGrilla(colActivo, fila("VIALBA"));
        w.ClickGrilla(colActivo, fila("VIALBA"));                      // ticked and unticked
        w.ClickGrilla(GrillaVales::Columna(g, "Codigo"), fila("CAMINO"));   // elsewhere: nothing
        const auto fondo = [g](int f) { return g->Efectivo(2, f).fondo; };
        QCOMPARE(fondo(fila("AUSOL")), QColor(255, 128, 128));
        QCOMPARE(fondo(fila("CNRT")), QColor(192, 255, 192));
        QCOMPARE(fondo(fila("VIALBA")), QColor(255, 255, 128));
        QCOMPARE(activo(fila("CAMINO")), QStringLiteral("1"));
        w.Aceptar();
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
        QTest::newRow("cincuenta no es 1950") << "01/01/50" << QDate(2050, 1, 1);
        QTest::newRow("noventa y nueve") << "15/06/99" << QDate(2099, 6, 15);
        QTest::newRow("cuatro cifras") << "30/06/2055" << QDate(2055, 6, 30);
        QTest::newRow("antes de 1990") << "31/12/1989" << QDate();
        QTest::newRow("después de 2100") << "01/01/2101" << QDate();
        QTest::newRow("día imposible") << "31/02/30" << QDate();
        QTest::newRow("no es fecha") << "31-12-30" << QDate();
    }
    void vencimientos()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, fecha);
        const auto leida = VencimientoTarjeta::Leer(texto);
        QCOMPARE(leida.value_or(QDate()), fecha);
        if (fecha.isValid())
            QCOMPARE(VencimientoTarjeta::AEnviar(*leida), fecha.toString(QStringLiteral("MM/dd/yyyy")));
    }

    // A card past 2050 shows its two-digit year and is stored again in its
    // own century when saved unchanged.
    void unaTarjetaMasAllaDe2050ConservaSuSiglo()
    {
        ValesDePrueba b;
        const Bus bus = ElBus(b, 0);
        auto w = Tarjetas(bus);
        QCOMPARE(w->lblInterno->text(), bus.interno + QStringLiteral(" - ") + bus.dominio + QStringLiteral(" (ZOL)"));
        vaSpread* g = w->grdTarjetas;
        QCOMPARE(g->MaxRows(), 3);
        QCOMPARE(Celda(g, "Vencimiento", Fila(g, "Organismo", QStringLiteral("VIALBA"))), QStringLiteral("31/12/61"));
        QVERIFY(w->Grabar());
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
        const int fila = NuevaFila(*w, QStringLiteral("CNRT"), QStringLiteral("X-1"), QString());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La unidad ya posee asignado este organismo."));
        QCOMPARE(Celda(g, "Organismo", fila), QString());
        Escribir(g, "Vencimiento", fila, RelojSistema::Hoy().addDays(-1).toString(QStringLiteral("dd/MM/yy")));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La fecha de vencimiento no puede ser menor que la fecha actual."));
        QCOMPARE(Celda(g, "Vencimiento", fila), QString());
        const QString hoy = RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yy"));
        Escribir(g, "Vencimiento", fila, hoy);
        QCOMPARE(Celda(g, "Vencimiento", fila), hoy);
        QVERIFY(!w->Grabar());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un Organismo."));
        // A stored card is not deleted from the grid; a new one is.
        g->SetActiveCell(1, 1);
        w->cmdQuitarItem->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No se puede eliminar un registro guardado. Debe seleccionar 'Quitar'."));
        QCOMPARE(g->MaxRows(), 3);
        g->SetActiveCell(1, fila);
        w->cmdQuitarItem->click();
        QCOMPARE(g->MaxRows(), 2);
    }

    // A card removed, one added, and one another user added meanwhile that
    // refuses the third pass; the retry after taking that row out adds
    // nothing twice and removes nothing twice.
    void guardarEnTresPasosYReintentar()
    {
        ValesDePrueba b;
        b.Sql(QString("INSERT INTO OrganismosViales (Codigo, Descripcion, TipoAsignacion, AltaUsuario, AltaFecha)"
                             " VALUES ('PEAJ2', 'Peajes del Oeste', 'U', 'SUPERV', " + Pruebas::AhoraSql() + ")"));
        const Bus bus = ElBus(b, 1);
        auto w = Tarjetas(bus);
        vaSpread* g = w->grdTarjetas;
        const int vialba = Fila(g, "Organismo", QStringLiteral("VIALBA"));
        g->SetText(GrillaVales::Columna(g, "Quitar"), vialba, QStringLiteral("1"));
        const QString vence = QStringLiteral("31/12/55");
        NuevaFila(*w, QStringLiteral("AUSOL"), QStringLiteral("AU-77"), vence);
        NuevaFila(*w, QStringLiteral("PEAJ2"), QStringLiteral("PO-1"), vence);
        b.Sql(QString("INSERT INTO OrganismosVialesUnidades (Empresa, Chasis, OrganismoId, Tarjeta, Vencimiento, AltaUsuario, AltaFecha)"
                             " SELECT 'ZOL', '%1', EntidadId, 'PO-9', datetime(" + Pruebas::HoySql(1000) + "), 'OTRO', " + Pruebas::AhoraSql() + " FROM OrganismosViales WHERE Codigo = 'PEAJ2'")
                  .arg(bus.chasis));

        QVERIFY(!w->Grabar());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Existe un Organismo ya asignado a la unidad."));
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA")), 0);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA"), QStringLiteral("u.ModFecha IS NULL")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL")), 1);
        QCOMPARE(Fila(g, "Organismo", QStringLiteral("VIALBA")), -1);
        QCOMPARE(Celda(g, "Guardado", Fila(g, "Organismo", QStringLiteral("AUSOL"))), QStringLiteral("1"));

        g->SetActiveCell(1, Fila(g, "Organismo", QStringLiteral("PEAJ2")));
        w->cmdQuitarItem->click();
        QVERIFY(w->Grabar());
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("AUSOL"), QStringLiteral("date(u.Vencimiento) = '2055-12-31'")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("VIALBA"), QStringLiteral("u.Anulado = '1'")), 1);
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("PEAJ2")), 1);
    }

    void variasUnidadesSeguidas()
    {
        ValesDePrueba b;
        const Bus bus = ElBus(b, 3);
        frmEntidadesVialesUnidades w;
        w.Cargar();
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" - Empresa (Todas)")));
        w.chkMultiple->setChecked(true);
        QCOMPARE(w.cmdAceptar->text(), QStringLiteral("&Aplicar"));
        w.fpInterno->setText(QStringLiteral("999999"));
        w.BuscarInterno();
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().last().texto, QStringLiteral("No existe 999999"));
        w.fpInterno->setText(bus.interno);
        w.BuscarInterno();
        QVERIFY(w.fpInterno->text().isEmpty());
        QCOMPARE(w.grdTarjetas->MaxRows(), 0);
        QCOMPARE(w.ChasisEmpresa, QStringLiteral("ZOL"));
        const QDate vence = RelojSistema::Hoy().addYears(4);
        NuevaFila(w, QStringLiteral("CNRT"), QStringLiteral("CN-5"), vence.toString(QStringLiteral("dd/MM/yyyy")));
        w.cmdAceptar->click();
        QCOMPARE(w.grdTarjetas->MaxRows(), 0);
        QVERIFY(w.lblInterno->text().isEmpty());
        QCOMPARE(Tarjetas(b, bus, QStringLiteral("CNRT"),
                          "u.Anulado = '0' AND date(u.Vencimiento) = '" + vence.toString(Qt::ISODate) + "'"),
                 1);
        // The next row still carries the last bus.
        w.cmdAgregarItem->click();
        QCOMPARE(Celda(w.grdTarjetas, "Interno", 1), bus.interno);
    }

    void administrar()
    {
        ValesDePrueba b;
        FuncionesVarias::FijarControlReportePrincipal(&b.reporte);
        frmEntidadesVialesAdministrar w;
        w.Empresa = QStringLiteral("ZOL Zolm Bus");
        w.PermisoAsignar = false;
        w.Cargar();
        QCOMPARE(w.grInternos->MaxRows(), 0);
        QVERIFY(!w.cmdVincular->isEnabled());
        QCOMPARE(w.LimiteVencimiento(), RelojSistema::Hoy().addDays(1).toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"));
        w.fpFechaHasta->SetFecha(RelojSistema::Hoy().addDays(30));
        w.cmdBuscar->click();
        const int hasta = w.grInternos->MaxRows();
        QVERIFY(hasta > 0);
        w.chkTodos->setChecked(true);
        QVERIFY(w.LimiteVencimiento().isEmpty());
        w.cmdBuscar->click();
        QVERIFY(w.grInternos->MaxRows() > hasta);
        w.cmdImprimir->click();
        QCOMPARE(b.reporte.Formulas[0], QStringLiteral("fOrganismoVial = '<Todos>'"));
        QCOMPARE(b.reporte.Formulas[1], QStringLiteral("fTodas = 'SI'"));
        QCOMPARE(b.reporte.StoredProcParam[0], QStringLiteral("ZOL"));
        QVERIFY(QFileInfo(b.Pdf()).size() > 0);
        FuncionesVarias::FijarControlReportePrincipal(nullptr);
    }
};

ZOLM_PRUEBA(PruebaOrganismosViales)

#include "tst_OrganismosViales.moc"

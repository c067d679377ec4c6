// The bus-assignment dialog as each of its callers opens it: what it writes
// into the caller, the service lines of a pair, the traffic head it starts
// on and the search over all heads when that one has no bus, the marks of
// the candidates, the seat-map viewer and the development check on closing.
#include <QCheckBox>
#include <QLabel>

#include "../planning/Capturas.h"
#include "AsignacionDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"

namespace {

// A condition for BuscarServicio, where "s" is the Servicios table. It asks for a ZOL service at
// least five days ahead that has a return leg, an empty link state and no block. The return leg
// matters to the tests of the pair, which look it up through VueltaId.
QString ServicioDePrueba()
{
    return QString(
        "s.Empresa = 'ZOL' AND s.Servicio = '1001' AND s.Estado = 'AC' AND s.VueltaId IS NOT NULL AND s.VinculacionEstado "
        "= '' "
        "AND date(s.Fecha) >= " + Pruebas::HoySql(5) + " AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos)");
}
// A bus of the service's seat plan and class, with no service yet, based where it leaves.
const QString kUnidad = QStringLiteral(
    "i.Empresa = 'ZOL' AND i.Distribucion = 2 AND i.Calidad = 'SC' AND i.KmsPactados = 0 AND i.CabeceraId = 1 "
    "AND NOT EXISTS (SELECT 1 FROM Servicios x WHERE x.EmpresaInterno = i.Empresa AND x.Interno = i.Interno)");

// The trimmed values of one column, from top to bottom, found by the heading in row 0. The order
// is that of the grid, which the sorting test relies on.
QStringList Columna(const vaSpread* g, const QString& columna)
{
    QStringList valores;
    int col = 0;
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (g->GetText(c, 0) == columna)
            col = c;
    // With no such heading col stays 0 and the list comes back empty, instead of reading column 0.
    for (int f = 1; col > 0 && f <= g->MaxRows(); ++f)
        valores << g->GetText(col, f).trimmed();
    return valores;
}

// A candidate row made up: Tec, Seg, DistintasCabeceras, Cumple and the first row's switches.
QString Candidata(int n, const QString& tec, const QString& seg, const QString& dc, const QString& cumple,
                  const QString& verificarTecnica, const QString& verificarSeguro, const QString& resaltar)
{
    // The aliases are the column names the dialog expects from the search. The first arg() fills
    // both places of %1, so bus 1001 gets chassis CH1001; the call with seven texts then replaces
    // %2 to %8 in a single pass.
    return QString("SELECT '%1' AS IntNro, 'CH%1' AS ChaNro, '%2' AS Tec, '%3' AS Seg, '002 Plano' AS Distribucion, "
                   "'Semicama' AS Calidad, 0 AS KmsPactados, 'ZOL' AS Emp, 'SC' AS HD_CalidadCodigo, "
                   "'%4' AS HD_DistintasCabeceras, '%5' AS HD_Cumple, '%6' AS HD_VerificarTecnica, "
                   "'%7' AS HD_VerificarSeguro, '%8' AS HD_ResaltarCabeceras")
        .arg(n)
        .arg(tec, seg, dc, cumple, verificarTecnica, verificarSeguro, resaltar);
}

} // namespace

// Most tests follow one pattern: a client, a service found by condition, and an Asignacion that
// holds the dialog and the window that calls it. Design() loads the dialog without showing it;
// Abrir() runs a script while it is open. Data, agency and caller properties have to be set before
// either of them.
class PruebafrmMicrosAsignar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each caller learns the outcome its own way; the off-line editor gets
    // the bus and nothing is stored.
    void cadaLlamadorRecibeSuResultado_data()
    {
        QTest::addColumn<int>("llamador");
        QTest::addColumn<bool>("asignar");
        QTest::addColumn<QStringList>("escrito"); // "Propiedad=valor" in the caller; "Exito=" absent
        QTest::addColumn<bool>("guardado");
        // Callers 0 to 3 must behave alike: each gets Exito false on cancel and true on assigning,
        // and the bus is stored.
        for (int llamador = 0; llamador <= 3; ++llamador) {
            QTest::addRow("llamador %d, cancelar", llamador)
                << llamador << false << QStringList{"Exito=false"} << false;
            QTest::addRow("llamador %d, asignar", llamador) << llamador << true << QStringList{"Exito=true"} << true;
        }
        QTest::newRow("editor fuera de línea, cancelar") << 4 << false << QStringList{"Exito="} << false;
        // The bus is not known when the table is built, so <chasis> and <interno> stand for it and
        // are replaced in the test once the bus has been looked up.
        QTest::newRow("editor fuera de línea, asignar")
            << 4 << true
            << QStringList{"Chasis=<chasis>", "Interno=<interno>", "Exito=true", "EmpresaInterno=ZOL Zolm Bus"}
            << false;
        // A caller outside the known ones is told nothing, yet its assignment is stored: the
        // result written to the window and the save are independent.
        QTest::newRow("otro llamador, cancelar") << 5 << false << QStringList{"Exito="} << false;
        QTest::newRow("otro llamador, asignar") << 5 << true << QStringList{"Exito="} << true;
    }
    void cadaLlamadorRecibeSuResultado()
    {
        QFETCH(int, llamador);
        QFETCH(bool, asignar);
        QFETCH(QStringList, escrito);
        QFETCH(bool, guardado);
        Flota::Cliente c;
        c.app.Agencia.clear();
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioDePrueba());
        const Flota::Unidad u = Flota::BuscarUnidad(c, kUnidad);
        Flota::Asignacion a(s, nullptr, llamador);
        // Yes is prepared before the dialog opens, so that a confirmation asked while assigning
        // does not stop the script.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        a.Abrir([&](frmMicrosAsignar* d) {
            QVERIFY(a.Elegir(u.Interno));
            (asignar ? d->B_Agregar : d->B_Cancelar)->click();
        });
        QVERIFY(a.design);
        QVERIFY(!a.Abierto());
        QStringList leido;
        // Reads back the properties named in the expected list and rebuilds the same "name=value"
        // text. One that was not set gives an invalid value and so an empty text: "Exito=" means
        // that the caller was not touched, which is different from "Exito=false".
        for (const QString& e : escrito) {
            const QString nombre = e.section(u'=', 0, 0);
            const QVariant valor = a.llamador.Leer(nombre.toLatin1().constData());
            leido << nombre + '=' + (valor.isValid() ? valor.toString() : QString());
        }
        QStringList esperado = escrito;
        esperado.replaceInStrings("<chasis>", u.Chasis).replaceInStrings("<interno>", u.Interno);
        QCOMPARE(leido, esperado);
        // An empty bus comes back as '' thanks to coalesce. The chosen bus had no service before,
        // so finding it here can come from this assignment alone; for the off-line editor it must
        // not be found even after assigning.
        const QString bus =
            c.Valor(QString("SELECT coalesce(Interno, '') FROM Servicios WHERE ServicioId = %1").arg(s.Id));
        QCOMPARE(bus == u.Interno, guardado);
    }

    // The outbound leg stands on the upper line beside "IDA" whichever leg
    // the dialog was opened for; a single service has no second line.
    void laIdaVaArribaYLaVueltaAbajo_data()
    {
        QTest::addColumn<QString>("abierto"); // "ida", "vuelta" or "solo"
        QTest::newRow("abierto por la ida") << "ida";
        QTest::newRow("abierto por la vuelta") << "vuelta";
        QTest::newRow("servicio solo") << "solo";
    }
    void laIdaVaArribaYLaVueltaAbajo()
    {
        QFETCH(QString, abierto);
        Flota::Cliente c;
        const Flota::Servicio ida = Flota::BuscarServicio(c, ServicioDePrueba());
        const Flota::Servicio vuelta = Flota::ServicioPorId(c, ida.VueltaId);
        // The rest of the test rests on the first leg being the outbound one and its pair the
        // return, so this is checked before the dialog is built.
        QVERIFY(ida.EsIda && !vuelta.EsIda);
        // "propio" is the leg the dialog is opened for and "par" the linked one. Opened from the
        // return, propio is the return and par the outbound leg, which still has to end up on the
        // upper line.
        const Flota::Servicio& propio = abierto == "vuelta" ? vuelta : ida;
        const Flota::Servicio& par = abierto == "vuelta" ? ida : vuelta;
        Flota::Asignacion a(propio, abierto == "solo" ? nullptr : &par);
        QString arriba, abajo, kmsArriba, kmsAbajo;
        bool conPar = false;
        a.Abrir([&](frmMicrosAsignar* d) {
            conPar = !d->chkIda->isHidden() && !d->chkVuelta->isHidden() && !d->lblSerCodVinculado->isHidden();
            // The labels belong to the own leg or to the linked one, not to a position, so their
            // height on screen decides which set is read as the upper line. Opened from the
            // return, the own label sits lower and "arriba" is taken from the linked labels.
            const bool propioArriba = d->LblSerCod->y() < d->lblSerCodVinculado->y();
            arriba = (propioArriba ? d->LblSerCod : d->lblSerCodVinculado)->text() + ' ' +
                     (propioArriba ? d->LblFecSal : d->lblFecSalVinculado)->text() + ' ' +
                     (propioArriba ? d->LblHorSal : d->lblHorSalVinculado)->text();
            abajo = (propioArriba ? d->lblSerCodVinculado : d->LblSerCod)->text();
            kmsArriba = (propioArriba ? d->LblKms : d->lblKmsVinculado)->text();
            kmsAbajo = (propioArriba ? d->lblKmsVinculado : d->LblKms)->text();
            QVERIFY(!conPar || d->chkIda->y() < d->chkVuelta->y());
            QVERIFY(d->chkIda->isChecked() && d->chkVuelta->isChecked());
            if (abierto == "vuelta")
                Capturas::Guardar(d, "asignacion-de-unidades");
            d->B_Cancelar->click();
        });
        QCOMPARE(conPar, abierto != "solo");
        // Without a pair there is no second line to compare. The labels are read from the dialog
        // after it has closed, while the Asignacion still holds it.
        if (abierto == "solo") {
            QCOMPARE(a.d->LblSerCod->text(), ida.Codigo);
            QCOMPARE(a.d->LblKms->text(), QString("700"));
            return;
        }
        // Salida holds the date and the hour separated by a blank, the same text that was put
        // together above from the two labels.
        QCOMPARE(arriba, ida.Codigo + ' ' + ida.Salida);
        QCOMPARE(abajo, vuelta.Codigo);
        QCOMPARE(kmsArriba, QString("700"));
        QCOMPARE(kmsAbajo, QString("700"));
    }

    void laCabeceraInicialYLaBusquedaEnTodas_data()
    {
        QTest::addColumn<QString>("agenciaTrafico");
        QTest::addColumn<QString>("agenciaPuesto");
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<bool>("todas");
        QTest::addColumn<QString>("cabecera");
        // An empty list asks for candidates of more than one head. It is not the same as a list
        // with one empty text, which asks for every candidate to show a blank head.
        QTest::addColumn<QStringList>("cabeceras"); // of the candidates; empty: several
        QTest::newRow("la del tablero") << "COR001 Tráfico Córdoba"
                                        << "RET001"
                                        << "" << false << "COR001 Tráfico Córdoba" << QStringList{"COR001"};
        QTest::newRow("la del puesto") << ""
                                       << "MDZ001"
                                       << "" << false << "MDZ001 Tráfico Mendoza" << QStringList{"MDZ001"};
        QTest::newRow("una que no está en la lista") << ""
                                                     << "XXX001"
                                                     << "" << true << "" << QStringList();
        // Moves the buses of head 4 to head 1, which leaves Rosario without any. The dialog starts
        // on that head, finds nothing, and is expected to tick "all", blank the head and search
        // again.
        QTest::newRow("una sin unidades: se busca en todas")
            << "ROS001 Tráfico Rosario"
            << "RET001"
            << "UPDATE Internos SET CabeceraId = 1 WHERE CabeceraId = 4" << true << "" << QStringList();
        // With the table of heads emptied there is no name to show, so the candidates appear with
        // a blank head and the search runs over all of them.
        QTest::newRow("sin lista de cabeceras")
            << "RET001"
            << "RET001"
            << "DELETE FROM Agencias_CabecerasTrafico" << true << "" << QStringList{""};
    }
    void laCabeceraInicialYLaBusquedaEnTodas()
    {
        QFETCH(QString, agenciaTrafico);
        QFETCH(QString, agenciaPuesto);
        QFETCH(QString, preparar);
        QFETCH(bool, todas);
        QFETCH(QString, cabecera);
        QFETCH(QStringList, cabeceras);
        Flota::Cliente c;
        if (!preparar.isEmpty())
            c.Sql(preparar);
        // The agency of the post is set before the dialog is created. It counts when the caller
        // brings no traffic agency: in the first case RET001 gives way to COR001, in the second
        // MDZ001 is used.
        c.app.Agencia = agenciaPuesto;
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        a.ventana->Fijar("AgenciaTrafico", agenciaTrafico);
        QVERIFY(a.d->Design());
        QCOMPARE(a.d->chkCabeceraTraficoTodas->isChecked(), todas);
        QCOMPARE(a.d->cmbCabeceraTrafico->currentText(), cabecera);
        QVERIFY(a.d->Gr_MaeMic->MaxRows() > 0);
        // Reduces the column to its distinct heads: one when the search was limited to a head,
        // several when it ran over all.
        QStringList vistas = Columna(a.d->Gr_MaeMic, "Cabecera");
        vistas.removeDuplicates();
        if (cabeceras.isEmpty())
            QVERIFY(vistas.size() > 1);
        else
            QCOMPARE(vistas, cabeceras);
        // Before the dialog shows, a search without buses says nothing.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void unaEmpresaQueNoEstaEnLaListaSeBorra()
    {
        Flota::Cliente c;
        Flota::Servicio s = Flota::BuscarServicio(c, ServicioDePrueba());
        // Just the copy handed to the dialog is changed; the stored service keeps its company.
        s.Empresa = "ZZZ";
        Flota::Asignacion a(s);
        a.ventana->Fijar("AgenciaTrafico", "RET001");
        QVERIFY(a.d->Design());
        QCOMPARE(Flota::Cajas(), QStringList{"Debe Ingresar una Empresa válida|Atención"});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, vb::vbCritical);
        QVERIFY(a.d->cmbEmpresa->currentText().isEmpty());
        // The caller asked for RET001, but once the unknown company is blanked the search is over
        // all heads and brings buses of both companies, as the list below confirms.
        QVERIFY(a.d->chkCabeceraTraficoTodas->isChecked());
        QStringList empresas = Columna(a.d->Gr_MaeMic, "Emp");
        empresas.removeDuplicates();
        empresas.sort();
        QCOMPARE(empresas, QStringList({"RPA", "ZOL"}));
    }

    void sinUnidadesYaAbiertoSeAvisa()
    {
        Flota::Cliente c;
        c.Sql("UPDATE Internos SET CabeceraId = 1 WHERE CabeceraId = 4");
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        a.Abrir([&](frmMicrosAsignar* d) {
            // The box is unticked first so that the head typed next takes effect. Its buses were
            // moved away above, so the search is empty, and with the dialog already open this must
            // be told to the user.
            d->chkCabeceraTraficoTodas->setChecked(false);
            d->cmbCabeceraTrafico->setEditText("ROS001");
            d->B_Buscar->click();
            QCOMPARE(d->Gr_MaeMic->MaxRows(), 0);
            QVERIFY(!d->cmdVerPlano->isEnabled());
            d->close();
        });
        QCOMPARE(Flota::Cajas(), QStringList{"No se encontraron Internos|Atención"});
    }

    // Inspection and insurance pictures, and the colours of suitable buses
    // and of buses left at another head.
    void lasMarcasDeLasCandidatas_data()
    {
        QTest::addColumn<QStringList>("filas");     // Tec, Seg, DistintasCabeceras, Cumple
        QTest::addColumn<QString>("interruptores"); // VerificarTecnica, VerificarSeguro, ResaltarCabeceras
        QTest::addColumn<QStringList>("marcas");    // per row: Tec and Seg picture, colour
        QTest::addColumn<QString>("ocultas");       // columns of width 0
        // Row "0,1,0,1" gives the blank picture for Tec 0, the insurance one for Seg 1, and yellow
        // because it is suitable and at the same head. Row "2,0,1,1" is suitable too, but its bus
        // is at another head, so orange wins. Tec 3 has no picture.
        QTest::newRow("todas las marcas") << QStringList{"0,1,0,1", "1,2,0,0", "2,0,1,1", "3,1,1,0"} << "S,S,1"
                                          << QStringList{"vacia,seguro,amarilla", "tecnica,seguroVencido,",
                                                         "tecnicaVencida,vacia,naranja", "ninguna,seguro,naranja"}
                                          << "";
        // With the heads not highlighted, a bus at another head gets no colour at all: "1,1,1,1"
        // is suitable and still does not turn yellow.
        QTest::newRow("sin resaltar cabeceras") << QStringList{"1,1,1,1", "1,1,0,1"} << "S,S,0"
                                                << QStringList{"tecnica,seguro,", "tecnica,seguro,amarilla"} << "";
        // When a check is switched off its column gets width 0 and its picture is not compared,
        // which is why the first field of each mark is empty.
        QTest::newRow("sin verificar técnica") << QStringList{"1,1,0,1", "2,2,0,1"} << "N,S,1"
                                               << QStringList{",seguro,amarilla", ",seguroVencido,amarilla"} << "Tec";
        QTest::newRow("sin verificar seguro") << QStringList{"1,1,0,0"} << "S,N,1" << QStringList{"tecnica,,"} << "Seg";
    }
    void lasMarcasDeLasCandidatas()
    {
        QFETCH(QStringList, filas);
        QFETCH(QString, interruptores);
        QFETCH(QStringList, marcas);
        QFETCH(QString, ocultas);
        Flota::Cliente c;
        const QStringList sw = interruptores.split(u',');
        QStringList consulta;
        for (int i = 0; i < filas.size(); ++i) {
            const QStringList f = filas[i].split(u',');
            // Each row gets its own bus number, 1000, 1001 and so on. The switches are repeated in
            // all the rows, as the made-up query has them as columns.
            consulta << Candidata(1000 + i, f[0], f[1], f[2], f[3], sw[0], sw[1], sw[2]);
        }
        // The made-up rows take the place of the search's result. This has to be in force before
        // Design(), which runs the search.
        Flota::Forzar("Unidades_Asignacion_Grilla5", Flota::Filas(consulta.join(" UNION ALL ")));
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        QVERIFY(a.d->Design());
        frmMicrosAsignar* d = a.d;
        const vaSpread* g = d->Gr_MaeMic;
        QCOMPARE(g->MaxRows(), filas.size());
        // Copies of a QPixmap share their cache key, so the key tells which of the dialog's
        // pictures a cell shows without comparing pixels.
        const QHash<QString, qint64> imagenes = {{"vacia", d->Marcas.Vacia.cacheKey()},
                                                 {"tecnica", d->Marcas.Tecnica.cacheKey()},
                                                 {"tecnicaVencida", d->Marcas.TecnicaVencida.cacheKey()},
                                                 {"seguro", d->Marcas.Seguro.cacheKey()},
                                                 {"seguroVencido", d->Marcas.SeguroVencido.cacheKey()}};
        const auto imagen = [&](int col, int fila) {
            const QPixmap p = g->Efectivo(col, fila).imagen;
            // "ninguna" is a cell without a picture, unlike "vacia", which is a blank picture set
            // on purpose. A picture that is none of the five comes out as "otra" and fails the
            // comparison.
            if (p.isNull())
                return QStringLiteral("ninguna");
            return imagenes.key(p.cacheKey(), QStringLiteral("otra"));
        };
        // The positions are fixed here because Efectivo and ColWidth take column numbers; the two
        // headings are checked at once so that a moved column is noticed at this point.
        const int tec = 3, seg = 4;
        QCOMPARE(g->GetText(tec, 0), QString("Tec"));
        QCOMPARE(g->GetText(seg, 0), QString("Seg"));
        QStringList vistas;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const QColor fondo = g->Efectivo(1, f).fondo;
            // The colour belongs to the whole row, so the first and last columns must agree.
            QCOMPARE(g->Efectivo(g->MaxCols(), f).fondo, fondo);
            const QString color = fondo == QColor(255, 255, 128)   ? "amarilla"
                                  : fondo == QColor(255, 224, 192) ? "naranja"
                                  : fondo.isValid()                ? fondo.name()
                                                                   : "";
            vistas << QStringList{ocultas == "Tec" ? QString() : imagen(tec, f),
                                  ocultas == "Seg" ? QString() : imagen(seg, f), color}
                          .join(u',');
        }
        QCOMPARE(vistas, marcas);
        QCOMPARE(g->ColWidth(tec) == 0, ocultas == "Tec");
        QCOMPARE(g->ColWidth(seg) == 0, ocultas == "Seg");
        // The note that explains the colour for another head appears with the highlighting switch,
        // even in a case where no bus is at another head.
        QCOMPARE(!d->lblNotaDistintaCabecera->isHidden(), sw[2] == "1");
        QCOMPARE(g->Efectivo(tec, 1).tipo, TipoCelda::Imagen);
    }

    void dosDoblesClicsOrdenanPrimeroDeMayorAMenor()
    {
        Flota::Cliente c;
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        QVERIFY(a.d->Design());
        vaSpread* g = a.d->Gr_MaeMic;
        // Row 0 is the heading, so this is a double click on the title of the first column. The
        // signal is emitted directly because the dialog has not been shown.
        Q_EMIT g->DblClick(1, 0);
        const QStringList bajando = Columna(g, "IntNro");
        Q_EMIT g->DblClick(1, 0);
        const QStringList subiendo = Columna(g, "IntNro");
        QVERIFY(bajando.size() > 2);
        // The ends are compared as numbers, since as text "99" would come after "100". At least
        // three buses are required above so that the order means something.
        QVERIFY(bajando.first().toInt() > bajando.last().toInt());
        QVERIFY(subiendo.first().toInt() < subiendo.last().toInt());
    }

    void elPlanoDeLaCandidata_data()
    {
        QTest::addColumn<QString>("filtro");       // typed into the grid's search
        QTest::addColumn<QString>("distribucion"); // of the made-up row; empty: the demo's
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("su código de tres caracteres") << ""
                                                      << ""
                                                      << ""
                                                      << "002";
        QTest::newRow("todas las filas ocultas") << "Z"
                                                 << ""
                                                 << "No hay ninguna unidad seleccionada"
                                                 << "";
        QTest::newRow("sin plano") << ""
                                   << "sin"
                                   << "Debe seleccionar un Plano de micro"
                                   << "";
    }
    void elPlanoDeLaCandidata()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, distribucion);
        QFETCH(QString, mensaje);
        QFETCH(QString, codigo);
        Flota::Cliente c;
        // Blanks the seat plan of a made-up candidate that is otherwise suitable, so the missing
        // plan is the one reason for the viewer not to open.
        if (distribucion == "sin")
            Flota::Forzar(
                "Unidades_Asignacion_Grilla5",
                Flota::Filas(Candidata(1001, "1", "1", "0", "1", "S", "S", "1").replace("'002 Plano'", "''")));
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        QString empresa, visto;
        // The viewer's script notes what it was given. If the viewer does not open, both texts
        // stay empty, and that is what the refused cases expect.
        Plataforma::GanchoModal::Guionar("frmPlanoMicroConsultar2", [&](QWidget* v) {
            empresa = v->property("Empresa").toString();
            visto = v->property("Codigo").toString();
        });
        a.Abrir([&](frmMicrosAsignar* d) {
            d->Gr_MaeMic->SetActiveCell(1, 1);
            // Typed characters feed the grid's own search. KeyPress takes the address of the key,
            // so each one goes in a local variable. "Z" matches no candidate and hides all the
            // rows, leaving none selected even though a cell was made active.
            for (QChar ch : filtro) {
                int tecla = ch.unicode();
                Q_EMIT d->Gr_MaeMic->KeyPress(&tecla);
            }
            d->cmdVerPlano->click();
            d->close();
        });
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // The plan "002 Plano" must reach the viewer as its code, 002, along with the company's
        // code and not its full name.
        QCOMPARE(visto, codigo);
        QCOMPARE(empresa, codigo.isEmpty() ? QString() : QString("ZOL"));
    }

    void cambiarLosFiltrosVaciaLaGrilla_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::newRow("otra empresa") << "empresa";
        QTest::newRow("otra cabecera") << "cabecera";
        QTest::newRow("todas las cabeceras") << "todas";
    }
    void cambiarLosFiltrosVaciaLaGrilla()
    {
        QFETCH(QString, cambio);
        Flota::Cliente c;
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        // Starting on one head leaves "all" unticked. Without it, ticking the box in the last case
        // might change nothing and the grid would have no reason to empty.
        a.ventana->Fijar("AgenciaTrafico", "RET001");
        QVERIFY(a.d->Design());
        QVERIFY(a.d->Gr_MaeMic->MaxRows() > 0);
        if (cambio == "empresa")
            a.d->cmbEmpresa->setEditText("RPA");
        else if (cambio == "cabecera")
            a.d->cmbCabeceraTrafico->setEditText("COR001");
        else
            a.d->chkCabeceraTraficoTodas->setChecked(true);
        // The candidates belong to the old filters, so changing one of them must clear the list
        // until a new search is made; otherwise a bus that does not fit the filters on screen
        // could be chosen.
        QCOMPARE(a.d->Gr_MaeMic->MaxRows(), 0);
        // Ticking "all" blanks the head. In the other two cases a code was typed, and a valid
        // index shows that it was matched to an entry of the list.
        if (cambio == "todas")
            QVERIFY(a.d->cmbCabeceraTrafico->currentText().isEmpty());
        else
            QVERIFY(a.d->findChild<CuadroCombo*>(cambio == "empresa" ? "cmbEmpresa" : "cmbCabeceraTrafico")
                        ->currentIndex() >= 0);
    }

    void destildarTodasTomaLaPrimeraCabecera()
    {
        Flota::Cliente c;
        // An agency that is not in the list makes the dialog start with "all" ticked, which gives
        // the unticking below something to change.
        c.app.Agencia = "XXX001";
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        QVERIFY(a.d->Design());
        QVERIFY(a.d->chkCabeceraTraficoTodas->isChecked());
        a.d->chkCabeceraTraficoTodas->setChecked(false);
        QCOMPARE(a.d->cmbCabeceraTrafico->currentText(), a.d->cmbCabeceraTrafico->itemText(0));
    }

    void alCerrarEnDesarrolloSeControlanLasButacas_data()
    {
        // The number is what the check on the server returns: 0 stays silent, and 1 to 3 each have
        // their own message.
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("bien") << 0 << "";
        QTest::newRow("1") << 1 << "Quedaron butacas en tramos butacas sin boleto ocupado";
        QTest::newRow("2") << 2 << "Hay asientos en distribuciones butacas que no figuran en servicios tramos butacas";
        QTest::newRow("3") << 3 << "Faltan tramos butacas para algun orden/butaca";
    }
    void alCerrarEnDesarrolloSeControlanLasButacas()
    {
        QFETCH(int, control);
        QFETCH(QString, mensaje);
        Flota::Cliente c;
        // The check runs in the development setting, so it is switched on before the dialog
        // exists. The server's answer is forced, so the seat data need not be damaged to see each
        // message. Leaving through Cancelar is enough to run it.
        c.app.EntornoDesarrollo = true;
        RechazoServidor chequeo(QStringLiteral("Servicios_Micros_Asignar_Chk"), QString(), RechazoServidor::Forma::Retorno, control);
        Flota::Asignacion a(Flota::BuscarServicio(c, ServicioDePrueba()));
        a.Abrir([](frmMicrosAsignar* d) { QVERIFY(Usuario::Pulsar(d->B_Cancelar)); });
        QCOMPARE(Flota::Cajas(),
                 mensaje.isEmpty() ? QStringList() : QStringList{mensaje + "|Error Interno Desarrollo"});
    }

    void laBusquedaLlevaLaEmpresaElegidaEnOtraVentana()
    {
        Flota::Cliente c;
        // A reinforcement code both companies run that day: the selected company's is searched.
        const Flota::Servicio zol = Flota::BuscarServicio(c, ServicioDePrueba());
        // Gives RPA a service with the same code and date but another class and seat plan. Code
        // and date alone now fit two services, and the company is what separates them.
        c.Sql(QString("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Calidad, Llegada, Distribucion) "
                      "SELECT 'RPA', Servicio, Fecha, 'AC', 'CO', datetime(Fecha, '+1 hours'), 1 FROM Servicios WHERE "
                      "ServicioId = %1")
                  .arg(zol.Id));
        Flota::Asignacion a(zol);
        // The dialog was built for the ZOL service; the company set here has to prevail when
        // Design() searches.
        a.d->Fijar("EmpresaSeleccionada", "RPA Rápido Pampeano");
        QVERIFY(a.d->Design());
        // The RPA service needs other seats and class: no ZOL bus suits it.
        QVERIFY(a.d->Gr_MaeMic->MaxRows() > 0);
        // No candidate may be marked as suitable. The check above that there are rows is needed,
        // because an empty grid would pass this one as well.
        QVERIFY(!Columna(a.d->Gr_MaeMic, "Cumple").contains("1"));
    }
};

ZOLM_PRUEBA(PruebafrmMicrosAsignar)
#include "tst_frmMicrosAsignar.moc"

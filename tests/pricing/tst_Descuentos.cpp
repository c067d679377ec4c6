// The payment forms and discounts of a service (its refusals, the batch and
// its answer, the consult mode) and the bulk discount and active promotion
// windows on the board's search (the exact-match rule of their save, the
// item checked before a search), against the embedded server.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "pricing/ComunPrecios.h"
#include "platform/fpDateTime.h"
#include "platform/RelojSistema.h"
#include "pricing/descuentos/CalendarioVentas.h"
#include "pricing/descuentos/frmServiciosDescuentos.h"
#include "pricing/descuentos/frmServiciosFPagosDtos.h"
#include "pricing/promociones/frmServiciosPromociones.h"

namespace {
namespace tst_DescuentosInterno {

// A service of Zolm Bus on sale a few days ahead: code, departure as the board
// shows it ("dd/mm/yyyy hh:nn") and its id.
struct ServicioDemo {
    QString codigo, salida, id;
};

ServicioDemo Servicio(const PreciosDePrueba& p, int dias = 3)
{
    const QString desde = RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList v = p.Valor(QStringLiteral("SELECT s.Servicio || '|' || strftime('%d/%m/%Y %H:%M', s.Fecha) || '|' || "
                                                 "s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' "
                                                 "AND s.Recorrido IS NOT NULL AND s.Fecha >= '%1' ORDER BY s.Fecha, s.Servicio LIMIT 1")
                                      .arg(desde))
                              .split('|');
    return v.size() == 3 ? ServicioDemo{v[0], v[1], v[2]} : ServicioDemo{};
}

void Abrir(frmServiciosFPagosDtos& v, const ServicioDemo& s, const QString& opcion = QStringLiteral("P"))
{
    v.Empresa = QStringLiteral("ZOL");
    v.Servicio = s.codigo;
    v.Fecha = s.salida;
    v.Calidad = QStringLiteral("CA");
    v.Opcion = opcion;
    QVERIFY(v.Design());
}

void Elegir(vaSpread* g, const char* columna, const QString& valor, bool elegida)
{
    const int f = FilaCon(g, QLatin1String(columna), valor);
    QVERIFY2(f > 0, qPrintable(valor));
    FuncionesVarias::GrillaDatoAsignar(g, QStringLiteral("Sel"), f, elegida ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList Procedimientos(const QList<LlamadaEnviada>& llamadas)
{
    QStringList n;
    for (const LlamadaEnviada& l : llamadas)
        n << l.procedimiento;
    return n;
}

// The board's search key over the first services of Zolm Bus from tomorrow on.
QString Busqueda(PreciosDePrueba& p, int cuantos)
{
    const QString desde = RelojSistema::Hoy().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    p.Sql(QStringLiteral("INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId) SELECT 94101, ServicioId FROM Servicios "
                         "WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido IS NOT NULL AND Fecha >= '%1' "
                         "ORDER BY Fecha, Servicio LIMIT %2")
              .arg(desde)
              .arg(cuantos));
    return QStringLiteral("94101");
}

// Loads a bulk window of the board over its first `cuantos` services;
// whether it loaded.
bool AbrirBuscados(VentanaServiciosBuscados& v, PreciosDePrueba& p, int cuantos)
{
    v.Empresa = QStringLiteral("ZOL Zolm Bus");
    v.Conexion = Busqueda(p, cuantos);
    return v.Cargar();
}

} // namespace tst_DescuentosInterno
} // namespace

class PruebaDescuentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laConfirmacionMandaDiasDescuentosYFormasEnUnLote()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        QVERIFY(!s.codigo.isEmpty());
        frmServiciosFPagosDtos v(&p.llamador);
        I::Abrir(v, s);
        QCOMPARE(v.txtDesde->text(), s.salida.left(10));
        QVERIFY(!v.txtOrigen->text().isEmpty());
        QVERIFY(v.cmdPromocionar->isVisibleTo(&v));
        QVERIFY(!v.cmdSalir->isVisibleTo(&v));
        // Every service day of the code at that hour starts marked.
        const QDate dia = QDate::fromString(s.salida.left(10), QStringLiteral("dd/MM/yyyy"));
        const int dias = p.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                                "Estado <> 'SE' AND date(Fecha) >= '%2' AND strftime('%H:%M', Fecha) = '%3'")
                                     .arg(s.codigo, RelojSistema::Hoy().toString(QStringLiteral("yyyy-MM-dd")), s.salida.right(5)))
                             .toInt();
        QVERIFY(dias >= 1);
        QCOMPARE(v.Calendario()->Marcadas().size(), dias);
        QCOMPARE(v.Calendario()->EstadoDe(dia), CalendarioVentas::Estado::Marcado);
        // Cash keeps its choice; the other payment forms can change.
        vaSpread* fp = v.sprFormasPago;
        const int sel = ComunPrecios::Columna(fp, "Sel");
        QVERIFY(fp->Efectivo(sel, FilaCon(fp, "Forma", "EFEC")).bloqueada);
        QVERIFY(!fp->Efectivo(sel, FilaCon(fp, "Forma", "TARJ")).bloqueada);
        // One day: the period of the service's own date.
        v.txtIgual->click();
        QCOMPARE(v.Calendario()->Marcadas(), QList<QDate>{dia});
        for (const char* tipo : {"JUB", "EST", "MEN", "DIS"})
            I::Elegir(v.sprDescuentos, "Tipo", QLatin1String(tipo), QLatin1String(tipo) == QLatin1String("EST"));
        I::Elegir(fp, "Forma", "EFEC", true);
        I::Elegir(fp, "Forma", "TARJ", false);
        I::Elegir(fp, "Forma", "DEBI", true);
        p.odbc.Textos.clear();
        v.cmdPromocionar_Click();
        const QList<LlamadaEnviada> l = p.Llamadas();
        QCOMPARE(I::Procedimientos(l), (QStringList{"Servicios_Promociones_Fechas_Limpiar", "Servicios_Promociones_Fechas_Alta",
                                                    "Descuentos_Servicios_Tmp_Alta", "FormasPagos_Servicios_Tmp_Alta",
                                                    "FormasPagos_Servicios_Tmp_Alta", "Servicios_FpagoDto_Modificar2"}));
        const QString salidaMesPrimero = dia.toString(QStringLiteral("MM/dd/yyyy")) + ' ' + s.salida.right(5);
        QCOMPARE(l[1].argumentos, (QStringList{"ZOL", s.codigo, salidaMesPrimero}));
        QCOMPARE(l[2].argumentos, (QStringList{"ZOL", "EST"}));
        QCOMPARE(l[3].argumentos.mid(0, 2), (QStringList{"ZOL", "DEBI"}));
        QCOMPARE(l[4].argumentos.mid(0, 2), (QStringList{"ZOL", "EFEC"}));
        QCOMPARE(l[5].argumentos, (QStringList{"ZOL", s.codigo, "SUPERV"}));
        QVERIFY(Pruebas::TextosMostrados().contains("Modificación realizada"));
        QVERIFY(p.llamador.Exito);
        QCOMPARE(p.Valor("SELECT group_concat(Tipo) FROM ServiciosDescuentos WHERE ServicioId = " + s.id), QStringLiteral("EST"));
        QCOMPARE(p.Valor("SELECT group_concat(Forma) FROM (SELECT Forma FROM ServiciosFormasPago WHERE ServicioId = " + s.id +
                         " ORDER BY Forma)"),
                 QStringLiteral("DEBI,EFEC"));
    }

    void laConfirmacionRechaza_data()
    {
        QTest::addColumn<int>("desde");   // days after the service's date; -99 empty, -100 yesterday
        QTest::addColumn<int>("hasta");   // days after the service's date; -99 empty
        QTest::addColumn<bool>("sinDias");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin desde") << -99 << 0 << false << "Debe ingresar fecha desde";
        QTest::newRow("sin hasta") << 0 << -99 << false << "Debe ingresar fecha hasta";
        QTest::newRow("desde ayer") << -100 << 0 << false << "La Fecha Desde no puede ser anterior a hoy";
        QTest::newRow("hasta antes que desde") << 0 << -1 << false << "La Fecha Desde debe ser menor o igual que la Fecha Hasta";
        QTest::newRow("ningún día") << 0 << 0 << true << "Debe seleccionar al menos un dia del calendario";
    }
    void laConfirmacionRechaza()
    {
        namespace I = tst_DescuentosInterno;
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, sinDias);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        frmServiciosFPagosDtos v(&p.llamador);
        I::Abrir(v, s);
        const QDate dia = QDate::fromString(s.salida.left(10), QStringLiteral("dd/MM/yyyy"));
        auto poner = [&](fpDateTime* campo, int dias) {
            if (dias == -99)
                campo->clear();
            else
                campo->setText((dias == -100 ? RelojSistema::Hoy().addDays(-1) : dia.addDays(dias)).toString(QStringLiteral("dd/MM/yyyy")));
        };
        poner(v.txtHasta, hasta);
        poner(v.txtDesde, desde);
        if (sinDias)
            v.Cal.chkTodos->setChecked(false);
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        v.cmdPromocionar_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(p.odbc.Textos.isEmpty());
        QVERIFY(!p.llamador.Exito);
    }

    void unaRespuestaDistintaDeCeroDejaLaVentanaYNoAvisaExito()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        const QString antes = p.Valor("SELECT count(*) FROM ServiciosDescuentos WHERE ServicioId = " + s.id);
        frmServiciosFPagosDtos v(&p.llamador);
        I::Abrir(v, s);
        v.txtIgual->click();
        I::Elegir(v.sprDescuentos, "Tipo", "MEN", true);
        // A user without the right: the server answers 2 and changes nothing.
        p.app.Usuario = QStringLiteral("NADIE");
        Pruebas::LimpiarGanchos();
        v.cmdPromocionar_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Error al Promocionar el Servicio"});
        QVERIFY(!p.llamador.Exito);
        QCOMPARE(p.Valor("SELECT count(*) FROM ServiciosDescuentos WHERE ServicioId = " + s.id), antes);
        // The user may confirm again: the batch starts by clearing the days.
        p.app.Usuario = QStringLiteral("SUPERV");
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        v.cmdPromocionar_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Modificación realizada"});
        QCOMPARE(p.Llamadas("Servicios_Promociones_Fechas_Alta").size(), 1);
        QVERIFY(p.llamador.Exito);
    }

    void unServicioLlegadoSeAbreSoloParaConsultar()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::Servicio(p);
        frmServiciosFPagosDtos v(&p.llamador);
        p.llamador.Exito = true;
        I::Abrir(v, s, QStringLiteral("c"));
        QVERIFY(v.cmdSalir->isVisibleTo(&v));
        QVERIFY(!v.cmdPromocionar->isVisibleTo(&v));
        QVERIFY(!v.cmdCancelar->isVisibleTo(&v));
        QVERIFY(!v.fraPeriodo->isEnabled());
        QVERIFY(!v.fraGrillas->isEnabled());
        QVERIFY(v.Calendario()->Marcadas().isEmpty());
        v.cmdSalir->click();
        QVERIFY(p.llamador.Exito);
    }

    void laGrabacionMasivaMandaSoloElItemExactoOLaCeldaVacia_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("marca");   // "-": not sent
        const QString item = QStringLiteral("JUB Jubilados y pensionados");
        QTest::newRow("el mismo item") << item << "1";
        QTest::newRow("el item con blancos") << "  " + item + " " << "1";
        QTest::newRow("vacía") << "" << "0";
        QTest::newRow("solo blancos") << "   " << "0";
        QTest::newRow("otro item") << "EST Estudiantes" << "-";
        QTest::newRow("parte del item") << "JUB" << "-";
        QTest::newRow("otra mayúscula") << "JUB jubilados y pensionados" << "-";
    }
    void laGrabacionMasivaMandaSoloElItemExactoOLaCeldaVacia()
    {
        QFETCH(QString, celda);
        QFETCH(QString, marca);
        const std::optional<QString> m = VentanaServiciosBuscados::Marca(celda, QStringLiteral("JUB Jubilados y pensionados"));
        QCOMPARE(m.value_or(QStringLiteral("-")), marca);
    }

    void losDescuentosSeAsignanYQuitanServicioPorServicio()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        v.PermisoDescuentosModificar = true;
        QVERIFY(I::AbrirBuscados(v, p, 6));
        QCOMPARE(v.windowTitle(), QStringLiteral("ZOL - Zolm Bus"));
        // A code that is no item is refused before the search.
        v.cboItems->setEditText(QStringLiteral("XYZ"));
        v.cmdBuscar_Click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Seleccione un descuento"});
        QCOMPARE(v.grdServicios->MaxRows(), 0);
        QVERIFY(v.cmdBuscar->isEnabled());
        v.cboItems->setEditText(QStringLiteral("JUB"));
        v.cmdBuscar_Click();
        const QString item = v.cboItems->currentText();
        QCOMPARE(item, QStringLiteral("JUB Jubilados y pensionados"));
        QVERIFY(!v.cboItems->isEnabled());
        vaSpread* g = v.grdServicios;
        QCOMPARE(g->MaxRows(), 6);
        QVERIFY(g->ColHidden(v.Columna("Mensajes")));
        const int desc = v.Columna("Descuento");
        // Rows 1 and 2 get the item, row 3 carries another item's text, row 4 is taken off.
        g->SetFilaSeleccionada(1, true);
        g->SetFilaSeleccionada(2, true);
        v.cmdAsignar_Click();
        g->SetText(desc, 3, QStringLiteral("EST Estudiantes"));
        g->SetFilaSeleccionada(1, false);
        g->SetFilaSeleccionada(2, false);
        g->SetText(desc, 4, item);
        g->SetFilaSeleccionada(3, true);
        g->SetFilaSeleccionada(4, true);
        v.cmdQuitar_Click();
        QCOMPARE(g->GetText(desc, 3), QStringLiteral("EST Estudiantes"));
        QCOMPARE(g->GetText(desc, 4), QString());
        auto idDe = [&](int f) {
            return p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                          "strftime('%m/%d/%Y %H:%M', Fecha) = '%2'")
                               .arg(Celda(g, "Código", f), Celda(g, "FechaSP", f)));
        };
        const QString id3 = idDe(3);
        const QString antes3 = p.Valor("SELECT group_concat(Tipo) FROM ServiciosDescuentos WHERE ServicioId = " + id3);
        p.odbc.Textos.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdGuardar_Click();
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Servicios_Descuento_Asignar"));
        QCOMPARE(l.size(), 5);
        QStringList codigos;
        for (const LlamadaEnviada& a : l) {
            QCOMPARE(a.argumentos[0], v.Empresa);
            QCOMPARE(a.argumentos[3], item);
            codigos << a.argumentos[1] + ' ' + a.argumentos[2] + ' ' + a.argumentos[4];
        }
        QVERIFY(codigos.contains(Celda(g, "Código", 1) + ' ' + Celda(g, "FechaSP", 1) + " 1"));
        QVERIFY(codigos.contains(Celda(g, "Código", 4) + ' ' + Celda(g, "FechaSP", 4) + " 0"));
        for (const QString& c : codigos)
            QVERIFY(!c.startsWith(Celda(g, "Código", 3) + ' ' + Celda(g, "FechaSP", 3)));
        QVERIFY(p.Valor("SELECT count(*) FROM ServiciosDescuentos WHERE Tipo = 'JUB' AND ServicioId = " + idDe(1)) == "1");
        QVERIFY(p.Valor("SELECT count(*) FROM ServiciosDescuentos WHERE Tipo = 'JUB' AND ServicioId = " + idDe(4)) == "0");
        QCOMPARE(p.Valor("SELECT group_concat(Tipo) FROM ServiciosDescuentos WHERE ServicioId = " + id3), antes3);
        // Each answer in its row, coloured by its code; the unsent row says why.
        const int men = v.Columna("Mensajes");
        QVERIFY(!g->ColHidden(men));
        QCOMPARE(g->GetText(men, 1), QStringLiteral("Descuento asignado"));
        QCOMPARE(g->Efectivo(men, 1).fondo, QColor(185, 255, 185));
        QCOMPARE(g->GetText(men, 3), QStringLiteral("Lleva otro descuento"));
        QCOMPARE(g->Efectivo(men, 3).fondo, QColor(244, 247, 170));
        QVERIFY(Pruebas::TextosMostrados().contains(
            "Finalizó el proceso de modificación. Los resultados para cada servicio se detalla en la grilla"));
    }

    void asignarYQuitarSoloTocanLasFilasElegidasALaVista()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        v.PermisoDescuentosModificar = true;
        QVERIFY(I::AbrirBuscados(v, p, 4));
        v.cboItems->setEditText(QStringLiteral("MEN"));
        v.cmdBuscar_Click();
        vaSpread* g = v.grdServicios;
        const int desc = v.Columna("Descuento");
        for (int f = 1; f <= 4; ++f)
            g->SetText(desc, f, QString());
        // Rows 1 and 2 selected, row 2 hidden by the search; row 3 shown but not selected.
        g->SetFilaSeleccionada(1, true);
        g->SetFilaSeleccionada(2, true);
        g->SetRowHidden(2, true);
        v.cmdAsignar_Click();
        QCOMPARE(g->GetText(desc, 1), v.cboItems->currentText());
        QCOMPARE(g->GetText(desc, 2), QString());
        QCOMPARE(g->GetText(desc, 3), QString());
        g->SetText(desc, 2, v.cboItems->currentText());
        v.cmdQuitar_Click();
        QCOMPARE(g->GetText(desc, 1), QString());
        QCOMPARE(g->GetText(desc, 2), v.cboItems->currentText());
        // Nothing selected: the command says so and changes nothing.
        for (int f = 1; f <= 4; ++f)
            g->SetFilaSeleccionada(f, false);
        Pruebas::LimpiarGanchos();
        v.cmdAsignar_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar algún servicio para poder Asignar"});
        QCOMPARE(g->GetText(desc, 1), QString());
    }

    void sinPermisoSoloSeBuscaYSeVuelve()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosDescuentos v(&p.llamador);
        QVERIFY(I::AbrirBuscados(v, p, 3));
        for (QPushButton* b : {v.cmdAsignar, v.cmdQuitar, v.cmdGuardar, v.cmdCancelar})
            QVERIFY(!b->isEnabled());
        QVERIFY(v.cmdVolver->isEnabled());
    }

    void lasPromocionesActivasSeAsignanYSusAgenciasPidenUnNumero()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosPromociones v(&p.llamador);
        v.PermisoPromocionesModificar = true;
        v.PermisoPromocionesAgenciasConsultar = true;
        QVERIFY(I::AbrirBuscados(v, p, 4));
        QVERIFY(v.cmdPromocionAgencias->isEnabled());
        v.cboItems->setEditText(QStringLiteral("103"));
        v.cmdBuscar_Click();
        const QString item = v.cboItems->currentText();
        QVERIFY(item.startsWith(QStringLiteral("103 - ")));
        vaSpread* g = v.grdServicios;
        QCOMPARE(g->MaxRows(), 4);
        const int col = v.Columna("Promoción");
        for (int f = 1; f <= 4; ++f)
            g->SetText(col, f, f == 2 ? QStringLiteral("101 - Otra") : item);
        g->SetFilaSeleccionada(1, true);
        p.odbc.Textos.clear();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdGuardar_Click();
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Servicios_Promocion_Asignar"));
        QCOMPARE(l.size(), 3);
        for (const LlamadaEnviada& a : l)
            QCOMPARE((QStringList{a.argumentos[3], a.argumentos[4]}), (QStringList{"103", "1"}));
        QCOMPARE(p.Valor("SELECT count(*) FROM ServiciosTarifariosEspeciales st JOIN ServiciosGrillaTmp t ON t.ServicioId = "
                         "st.ServicioId WHERE t.Conexion = 94101 AND st.TarifarioId = 103"),
                 QStringLiteral("3"));
        // An item whose code is not a number opens no agencies.
        v.cboItems->setEnabled(true);
        v.cboItems->addItem(QStringLiteral("ABC - Sin número"));
        v.cboItems->setCurrentIndex(v.cboItems->count() - 1);
        QVERIFY(!v.NumeroPromocion());
        Pruebas::LimpiarGanchos();
        p.odbc.Textos.clear();
        v.cmdPromocionAgencias_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Seleccione una promoción"});
        QVERIFY(p.Llamadas(QStringLiteral("Tarifarios4_Especiales_Agencias_Grilla")).isEmpty());
    }

    // The user saves a promotion on the board's services: every answer is in
    // sight when the closing message comes, a service that carries another
    // promotion is not sent and its row says so, and a service the server
    // refuses shows the refusal while the others are stored.
    void lasRespuestasDeLaGrabacionQuedanALaVistaConSuMotivo()
    {
        namespace I = tst_DescuentosInterno;
        PreciosDePrueba p;
        frmServiciosPromociones v(&p.llamador);
        v.PermisoPromocionesModificar = true;
        const QString clave = I::Busqueda(p, 4);
        const QStringList ids = p.Valor(QStringLiteral("SELECT group_concat(ServicioId) FROM (SELECT t.ServicioId FROM "
                                                       "ServiciosGrillaTmp t JOIN Servicios s ON s.ServicioId = t.ServicioId "
                                                       "WHERE t.Conexion = %1 ORDER BY s.Fecha, s.Servicio)")
                                            .arg(clave))
                                    .split(',');
        QCOMPARE(ids.size(), 4);
        p.Sql(QStringLiteral("DELETE FROM ServiciosTarifariosEspeciales WHERE ServicioId IN (%1)").arg(ids.join(',')));
        p.Sql(QStringLiteral("INSERT INTO ServiciosTarifariosEspeciales (ServicioId, TarifarioId, Usuario, Fecha) "
                             "VALUES (%1, 101, 'SUPERV', getdate())")
                  .arg(ids[1]));
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.Conexion = clave;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        // A window narrower than the grid's columns.
        v.resize(v.minimumSizeHint().width(), 600);
        QVERIFY(Usuario::EscribirSobre(v.cboItems, QStringLiteral("103")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        vaSpread* g = v.grdServicios;
        QTRY_COMPARE(g->MaxRows(), 4);
        const int promo = v.Columna("Promoción"), men = v.Columna("Mensajes");
        QVERIFY(Celda(g, "Promoción", 2).startsWith(QStringLiteral("101 - ")));
        // Row 1 takes the promotion; rows 3 and 4 stay without one.
        QVERIFY(Usuario::ClicCelda(g, 1, 1));
        QVERIFY(Usuario::Pulsar(v.cmdAsignar));
        QVERIFY(g->GetText(promo, 1).startsWith(QStringLiteral("103 - ")));
        // The server refuses the fourth service.
        const QString codigo4 = Celda(g, "Código", 4), fecha4 = Celda(g, "FechaSP", 4);
        RechazoServidor r(QStringLiteral("Servicios_Promocion_Asignar"), QStringLiteral("El servicio ya partió"),
                          RechazoServidor::Forma::Respuesta, 99);
        r.Cuando([&](const QStringList& a) { return a.value(1) == codigo4 && a.value(2) == fecha4; });
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v.cmdGuardar));
        QTRY_VERIFY(Pruebas::TextosMostrados().contains(
            "Finalizó el proceso de modificación. Los resultados para cada servicio se detalla en la grilla"));
        QVERIFY(!g->ColHidden(men));
        // The answers lie in sight, not beyond the grid's right edge.
        QVERIFY(g->viewport()->geometry().contains(g->RectanguloCelda(men, 1)));
        QCOMPARE(r.Llamadas(), 3);
        QCOMPARE(g->GetText(men, 2), QStringLiteral("Lleva otra promoción"));
        QCOMPARE(g->Efectivo(men, 2).fondo, QColor(244, 247, 170));
        QCOMPARE(g->GetText(men, 4), QStringLiteral("El servicio ya partió"));
        QCOMPARE(g->Efectivo(men, 4).fondo, QColor(242, 174, 189));
        QVERIFY(!g->GetText(men, 1).isEmpty());
        QCOMPARE(g->Efectivo(men, 1).fondo, QColor(185, 255, 185));
        // Stored: row 1 carries 103, row 2 keeps 101, the others carry none.
        auto promocion = [&](int i) {
            return p.Valor("SELECT coalesce(max(TarifarioId), '') FROM ServiciosTarifariosEspeciales WHERE ServicioId = " + ids[i]);
        };
        QCOMPARE(promocion(0), QStringLiteral("103"));
        QCOMPARE(promocion(1), QStringLiteral("101"));
        QCOMPARE(promocion(2), QString());
        QCOMPARE(promocion(3), QString());
    }
};

ZOLM_PRUEBA(PruebaDescuentos)

#include "tst_Descuentos.moc"

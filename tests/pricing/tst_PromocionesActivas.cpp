// The agencies of an active promotion (the changed rows only, "A" and "B"),
// the promotions of one service, and the template list with its day chart.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "pricing/promociones/frmPromociones.h"
#include "pricing/promociones/frmServiciosPromocionesAgencias.h"
#include "pricing/promociones/frmServiciosPromocionesGrilla.h"

class PruebaPromocionesActivas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasAgenciasMandanSoloLasFilasCambiadas()
    {
        PreciosDePrueba p;
        frmServiciosPromocionesAgencias v;
        v.Empresa = QStringLiteral("ZOL Zolm Bus");
        v.PromocionId = 101;
        v.Nombre = QStringLiteral("Temporada baja Córdoba");
        v.PermisoModificar = true;
        v.CargarDatos();
        QCOMPARE(v.windowTitle(), QStringLiteral("Temporada baja Córdoba - Agencias"));
        vaSpread* g = v.grdPromocionesAgencias;
        QVERIFY(g->MaxRows() > 2);
        QVERIFY(g->ColHidden(1) && g->ColHidden(6));
        QVERIFY(!g->Efectivo(5, 1).bloqueada);
        QVERIFY(g->Efectivo(3, 1).bloqueada);
        const int marcada = FilaCon(g, "Código", "RET001");
        QCOMPARE(g->GetText(5, marcada), QStringLiteral("1"));
        int libre = 0;
        for (int f = 1; f <= g->MaxRows() && !libre; ++f)
            if (g->GetText(5, f) == QLatin1String("0"))
                libre = f;
        QVERIFY(libre > 0);
        // Ticking and clearing the same agency again leaves nothing to process.
        g->SetText(5, libre, QStringLiteral("1"));
        g->SetText(5, libre, QStringLiteral("0"));
        p.odbc.Textos.clear();
        v.cmdAceptar_Click();
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"No se registran cambios en la asignación para procesar. Seleccione/Deseleccione alguna(s) Agencia"});
        QVERIFY(p.odbc.Textos.isEmpty());
        g->SetText(5, libre, QStringLiteral("1"));
        g->SetText(5, marcada, QStringLiteral("0"));
        v.cmdAceptar_Click();
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Tarifarios4_Especiales_Agencias_TmpIns"));
        QCOMPARE(l.size(), 2);
        QStringList enviadas;
        for (const LlamadaEnviada& a : l)
            enviadas << a.argumentos.join(' ');
        QVERIFY(enviadas.contains("101 " + g->GetText(2, libre) + " A"));
        QVERIFY(enviadas.contains("101 RET001 B"));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Finalizó la asignación de forma exitosa"});
        QCOMPARE(p.Valor("SELECT count(*) FROM TarifariosEspecialesAgencias WHERE TarifarioId = 101 AND Agencia = 'RET001'"), "0");
        QCOMPARE(p.Valor("SELECT count(*) FROM TarifariosEspecialesAgencias WHERE TarifarioId = 101 AND Agencia = '" +
                         g->GetText(2, libre) + "'"),
                 "1");
    }

    void todasCambiaSoloLasVisiblesYSinPermisoSoloSeVe()
    {
        PreciosDePrueba p;
        frmServiciosPromocionesAgencias v;
        v.Empresa = QStringLiteral("ZOL");
        v.PromocionId = 102;
        v.PermisoModificar = true;
        v.CargarDatos();
        vaSpread* g = v.grdPromocionesAgencias;
        g->SetRowHidden(1, true);
        const QString oculta = g->GetText(5, 1);
        v.chkTodas->setChecked(true);
        v.chkTodas_Click();
        QCOMPARE(g->GetText(5, 1), oculta);
        for (int f = 2; f <= g->MaxRows(); ++f)
            QCOMPARE(g->GetText(5, f), QStringLiteral("1"));

        frmServiciosPromocionesAgencias consulta;
        consulta.Empresa = QStringLiteral("ZOL");
        consulta.PromocionId = 102;
        consulta.CargarDatos();
        QVERIFY(!consulta.cmdAceptar->isVisibleTo(&consulta));
        QVERIFY(!consulta.chkTodas->isVisibleTo(&consulta));
        QVERIFY(consulta.cmdVolver->isVisibleTo(&consulta));
    }

    void lasPromocionesDeUnServicioSeListanBajoSuCabecera()
    {
        PreciosDePrueba p;
        const QString id = p.Valor("SELECT min(ServicioId) FROM ServiciosTarifariosEspeciales");
        frmPromociones v;
        v.Empresa = QStringLiteral("ZOL");
        v.Servicio = QStringLiteral("1234");
        v.Fecha = QStringLiteral("05/12/2026 10:30");
        v.Calidades = QStringLiteral("CA");
        v.ServicioID = id;
        QVERIFY(v.Cargar());
        QCOMPARE(v.txtFecha->text(), QStringLiteral("05/12/2026 10:30"));
        QVERIFY(v.grdPromociones->MaxRows() >= 1);
        QCOMPARE(Celda(v.grdPromociones, "Promoción", 1),
                 p.Valor("SELECT printf('%d', TarifarioId) FROM ServiciosTarifariosEspeciales WHERE ServicioId = " + id));
        frmPromociones vacia;
        vacia.Servicio = QStringLiteral("1234");
        vacia.ServicioID = QStringLiteral("999999");
        QVERIFY(vacia.Cargar());
        QCOMPARE(vacia.grdPromociones->MaxRows(), 0);
        QCOMPARE(vacia.txtServicio->text(), QStringLiteral("1234"));
    }

    void elAnchoDeLosDiasNuncaLlegaACero_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<double>("ancho");
        QTest::newRow("un día") << 1 << 71.9;
        QTest::newRow("91 días") << 91 << 72.0 / 91 - 0.1;
        QTest::newRow("un año") << 365 << frmServiciosPromocionesGrilla::kAnchoDiaMinimo;
        QTest::newRow("justo en cero") << 720 << frmServiciosPromocionesGrilla::kAnchoDiaMinimo;
        QTest::newRow("diez años") << 3650 << frmServiciosPromocionesGrilla::kAnchoDiaMinimo;
    }
    void elAnchoDeLosDiasNuncaLlegaACero()
    {
        QFETCH(int, dias);
        QFETCH(double, ancho);
        QCOMPARE(frmServiciosPromocionesGrilla::AnchoDia(dias), ancho);
        QVERIFY(frmServiciosPromocionesGrilla::AnchoDia(dias) > 0);
    }

    void laListaDibujaLaVigenciaSobreLosDias()
    {
        PreciosDePrueba p;
        frmServiciosPromocionesGrilla v;
        v.Empresa = QStringLiteral("ZOL");
        QVERIFY(v.Cargar());
        vaSpread* g = v.grdPromociones;
        QCOMPARE(g->MaxRows(), 2);
        const int dia1 = v.PrimeraColumnaDia();
        QVERIFY(dia1 > 0);
        QCOMPARE(g->MaxCols() - dia1, 91);   // 91 days and the end column
        QCOMPARE(v.TipEn(dia1, 0), RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(g->GetText(dia1 - 1, 0), QStringLiteral("-"));
        QCOMPARE(g->GetText(g->MaxCols(), 0), QStringLiteral("-"));
        QCOMPARE(g->ColWidth(dia1), 72.0 / 91 - 0.1);
        QCOMPARE(g->ColsFrozen(), 3);
        // Template 1 began two days ago: "<" and a bar from the first day.
        const int f1 = FilaCon(g, "Numero", "1"), f2 = FilaCon(g, "Numero", "2");
        QCOMPARE(g->GetText(dia1 - 1, f1), QStringLiteral("<"));
        QCOMPARE(g->Efectivo(dia1 + 1, f1).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1 + 12, f1).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1 + 13, f1).fondo, QColor(220, 220, 220));
        // Template 2 from day 20 to day 26; today darkened across the rows.
        QCOMPARE(g->Efectivo(dia1 + 19, f2).fondo, QColor(220, 220, 220));
        QCOMPARE(g->Efectivo(dia1 + 20, f2).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1 + 26, f2).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(dia1, f2).fondo, QColor(220 & 180, 220 & 180, 220 & 180));
        QCOMPARE(v.TipEn(dia1 + 20, f2), Celda(g, "FechaDesde", f2) + " - " + Celda(g, "FechaHasta", f2));
        QCOMPARE(v.TipEn(dia1 + 30, f2), QString());
        QCOMPARE(v.TipEn(dia1 + 3, 0), RelojSistema::Hoy().addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
        // Equal dates are refused; a name typed empties the list.
        v.fpFechaHasta->SetFecha(v.fpFechaDesde->Fecha());
        QCOMPARE(g->MaxRows(), 0);
        Pruebas::LimpiarGanchos();
        v.cmdBuscar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"La fecha final debe ser mayor que la fecha de inicio"});
        v.fpFechaHasta->SetFecha(v.fpFechaDesde->Fecha().addDays(30));
        v.txtNombre->setText(QStringLiteral("fin de semana"));
        v.cmdBuscar->click();
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(Celda(g, "Numero", 1), QStringLiteral("2"));
        QCOMPARE(g->MaxCols() - v.PrimeraColumnaDia(), 31);
        const QList<LlamadaEnviada> l = p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla"));
        QCOMPARE(l.last().argumentos.mid(0, 2), (QStringList{"ZOL", "fin de semana"}));
        QCOMPARE(l.last().argumentos[5],
                 RelojSistema::Hoy().addDays(30).toString(QStringLiteral("MM/dd/yyyy")) + " 23:59");
        QCOMPARE(l.last().argumentos[6], QStringLiteral("0"));
    }

    void enElModoServicioSeListanLasDelServicio()
    {
        PreciosDePrueba p;
        const QStringList s = p.Valor("SELECT s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) FROM "
                                      "PromocionesPlantillasServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId "
                                      "WHERE ps.Empresa = 'ZOL' AND ps.Numero = 1 ORDER BY s.Fecha DESC LIMIT 1")
                                  .split('|');
        QCOMPARE(s.size(), 2);
        frmServiciosPromocionesGrilla v;
        v.Empresa = QStringLiteral("ZOL");
        v.ServicioEmpresa = QStringLiteral("ZOL");
        v.ServicioCodigo = s[0];
        v.ServicioFecha = s[1];
        v.ServicioOrigen = QStringLiteral("Retiro");
        QVERIFY(v.Cargar());
        QVERIFY(v.ModoServicio());
        QCOMPARE(v.grdPromociones->MaxRows(), 1);
        QCOMPARE(v.lblFecha->text(), s[1].mid(3, 2) + '/' + s[1].left(2) + '/' + s[1].mid(6));
        QVERIFY(v.cmdDesafectar->isVisibleTo(&v));
        // "Desafectar" takes the service out of the template and lists again.
        const QString antes = p.Valor("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1");
        v.grdPromociones->SetActiveCell(1, 1);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        v.cmdDesafectar_Click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La promoción se desafectó del servicio"));
        QCOMPARE(p.Valor("SELECT count(*) FROM PromocionesPlantillasServicios WHERE Empresa = 'ZOL' AND Numero = 1").toInt(),
                 antes.toInt() - 1);
        QCOMPARE(v.grdPromociones->MaxRows(), 0);
        QVERIFY(v.ModoServicio());
        QVERIFY(!v.cmdDesafectar->isVisibleTo(&v));
        // A general search ends the service mode.
        v.cmdBuscar->click();
        QVERIFY(!v.ModoServicio());
        QVERIFY(!v.cmdDesafectar->isVisibleTo(&v));
        QCOMPARE(v.grdPromociones->MaxRows(), 2);
        QCOMPARE(p.Llamadas(QStringLiteral("Servicios_Promos_Plant_Grilla")).last().argumentos[6], QStringLiteral("0"));
    }
};

ZOLM_PRUEBA(PruebaPromocionesActivas)

#include "tst_PromocionesActivas.moc"

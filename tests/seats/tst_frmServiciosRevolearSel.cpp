// "Seleccionar Servicio" on the demo day of the transfer's services: the
// first search of the receiving service's day, the range checks, the
// timetable of the highlighted row, the incremental search and the ways to
// accept, and the key it answers.

#include <QLabel>
#include <QPushButton>

#include "PasajerosDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "platform/fpDateTime.h"

using namespace PasajerosDePrueba;

namespace {

QString Celda(const vaSpread* g, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, QLatin1String(columna), fila).value_or(QString()).trimmed();
}

// The picker for service 1 as the transfer opens it, shown.
struct Selector {
    AplicacionEnServidor a;
    Clave uno;
    frmServiciosRevolearSel w;

    Selector()
    {
        uno = ClaveDe(a, kServicio);
        w.EmpresaDestino = uno.Empresa;
        w.ServicioDestino = uno.Codigo;
        w.FechaDestino = uno.Salida;
        w.show();
    }
    // Codes of the ZOL services the server leaves between two times, the receiving one out.
    QStringList Esperados(const QString& desde, const QString& hasta)
    {
        return a.servidor
            .ConsultarSql(QStringLiteral("SELECT coalesce(group_concat(Servicio, ','), '') FROM (SELECT Servicio FROM Servicios"
                                         " WHERE Empresa = 'ZOL' AND Recorrido IS NOT NULL AND Estado IN ('AC', 'IN')"
                                         " AND Fecha BETWEEN '%1' AND '%2' AND ServicioId <> %3 ORDER BY Fecha, Servicio)")
                              .arg(desde, hasta)
                              .arg(kServicio))
            .split(',', Qt::SkipEmptyParts);
    }
    QStringList Listados() const
    {
        QStringList codigos;
        for (int f = 1; f <= w.grdServicios->MaxRows(); ++f)
            codigos << Celda(w.grdServicios, "Codigo", f);
        return codigos;
    }
    int Fila(const QString& codigo) const { return int(Listados().indexOf(codigo)) + 1; }
    QString Dia() const { return uno.Salida.date().toString("yyyy-MM-dd"); }
};

} // namespace

class PruebaServiciosRevolearSel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opening lists the whole day of the receiving service, without it,
    // and the timetable of row 1.
    void laPrimeraBusqueda()
    {
        Selector x;
        QCOMPARE(x.w.windowTitle(), QString("Seleccionar Servicio"));
        QCOMPARE(x.w.fpFechaDesde->Fecha(), x.uno.Salida.date());
        QCOMPARE(x.w.fpFechaHasta->Fecha(), x.uno.Salida.date());
        QCOMPARE(x.w.fpHoraDesde->Value(), QString("00:00"));
        QCOMPARE(x.w.fpHoraHasta->Value(), QString("23:59"));
        const QStringList esperados = x.Esperados(x.Dia() + " 00:00:00", x.Dia() + " 23:59:00");
        QVERIFY(esperados.contains(ClaveDe(x.a, kOtro).Codigo));
        QCOMPARE(x.Listados(), esperados);
        QVERIFY(!x.Listados().contains(x.uno.Codigo));
        // Row 1's journey, stop by stop.
        const QString camino = Celda(x.w.grdServicios, "Camino", 1).left(3);
        const int paradas = x.a.servidor.ConsultarSql("SELECT count(*) FROM RecorridosParadas WHERE Recorrido = " + camino).toInt();
        QVERIFY(paradas > 1);
        QCOMPARE(x.w.grdCaminos->MaxRows(), paradas);
        QCOMPARE(x.w.grdCaminos->GetText(4, 1).trimmed(), Celda(x.w.grdServicios, "Hora", 1));
        QVERIFY(!x.w.Exito);
    }

    // The range is checked before a search; equal ends are a range.
    void elRango_data()
    {
        QTest::addColumn<QString>("fechaDesde");
        QTest::addColumn<QString>("horaDesde");
        QTest::addColumn<QString>("fechaHasta");
        QTest::addColumn<QString>("horaHasta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin fecha desde") << "" << "00:00" << "=" << "23:59" << "Debe ingresar una fecha válida";
        QTest::newRow("sin fecha hasta") << "=" << "00:00" << "" << "23:59" << "Debe ingresar una fecha válida";
        QTest::newRow("desde después de hasta")
            << "=" << "10:00" << "=" << "09:59" << "La fecha desde debe ser anterior o igual a la fecha hasta";
        QTest::newRow("el minuto de otro servicio") << "=" << "otro" << "=" << "otro" << "";
        QTest::newRow("la tarde") << "=" << "12:00" << "=" << "23:59" << "";
        QTest::newRow("la mañana") << "=" << "00:00" << "=" << "08:00" << "";
    }
    void elRango()
    {
        QFETCH(QString, fechaDesde);
        QFETCH(QString, horaDesde);
        QFETCH(QString, fechaHasta);
        QFETCH(QString, horaHasta);
        QFETCH(QString, mensaje);
        Selector x;
        const QString otro = ClaveDe(x.a, kOtro).Salida.toString("HH:mm");
        if (horaDesde == "otro")
            horaDesde = horaHasta = otro;
        const QStringList antes = x.Listados();
        const QString dia = x.uno.Salida.toString("dd/MM/yyyy");
        x.w.fpFechaDesde->SetValue(fechaDesde == "=" ? dia : fechaDesde);
        x.w.fpHoraDesde->SetValue(horaDesde);
        x.w.fpFechaHasta->SetValue(fechaHasta == "=" ? dia : fechaHasta);
        x.w.fpHoraHasta->SetValue(horaHasta);
        Pruebas::LimpiarGanchos();
        x.w.cmdBuscar->click();
        if (!mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QCOMPARE(x.Listados(), antes);
            QCOMPARE(x.w.focusWidget(), fechaHasta.isEmpty() ? x.w.fpFechaHasta : x.w.fpFechaDesde);
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        if (horaDesde == otro)
            QVERIFY(x.Listados().contains(ClaveDe(x.a, kOtro).Codigo));
        QCOMPARE(x.Listados(), x.Esperados(x.Dia() + " " + horaDesde + ":00", x.Dia() + " " + horaHasta + ":00"));
    }

    void elBotonIgual()
    {
        Selector x;
        x.w.fpFechaDesde->SetValue("01/02/2027");
        x.w.fpHoraHasta->SetValue("12:00");
        x.w.cmdIgual->click();
        QCOMPARE(x.w.fpFechaHasta->Value(), QString("01/02/2027"));
        QCOMPARE(x.w.fpHoraHasta->Value(), QString("12:00"));
        QCOMPARE(x.w.fpHoraDesde->Value(), QString("00:00"));
    }

    // Moving the active row loads its journey's timetable.
    void elHorarioSigueALaFila()
    {
        Selector x;
        QVERIFY(x.w.grdServicios->MaxRows() >= 2);
        x.w.grdServicios->setFocus();
        QTest::keyClick(x.w.grdServicios, Qt::Key_Down);
        QCOMPARE(x.w.grdServicios->ActiveRow(), 2);
        QCOMPARE(x.w.grdCaminos->GetText(4, 1).trimmed(), Celda(x.w.grdServicios, "Hora", 2));
    }

    // The timetable shows only a service the list shows: typed text that
    // hides every row, or the highlighted one, empties it; taking the text
    // back shows the highlighted row's again.
    void elHorarioSoloDeUnServicioListado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::newRow("nada a la vista") << "zz";
        QTest::newRow("la fila activa oculta") << "4002";
    }
    void elHorarioSoloDeUnServicioListado()
    {
        QFETCH(QString, tecleado);
        Selector x;
        QVERIFY(Usuario::Mostrar(&x.w));
        // The last row, below the one the text keeps in sight.
        const int otro = x.w.grdServicios->MaxRows();
        QVERIFY(x.Fila("4002") > 0 && x.Fila("4002") < otro);
        QVERIFY(!Celda(x.w.grdServicios, "Codigo", otro).contains("4002"));
        QVERIFY(Usuario::ClicCelda(x.w.grdServicios, 2, otro));
        QCOMPARE(x.w.grdCaminos->GetText(4, 1).trimmed(), Celda(x.w.grdServicios, "Hora", otro));
        QVERIFY(Usuario::Teclear(tecleado));
        QVERIFY(x.w.grdServicios->RowHidden(otro));
        QCOMPARE(x.w.grdCaminos->MaxRows(), 0);
        for (int i = 0; i < tecleado.size(); ++i)
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
        QVERIFY(!x.w.grdServicios->RowHidden(otro));
        QCOMPARE(x.w.grdServicios->ActiveRow(), otro);
        QVERIFY(x.w.grdCaminos->MaxRows() > 1);
        QCOMPARE(x.w.grdCaminos->GetText(4, 1).trimmed(), Celda(x.w.grdServicios, "Hora", otro));
    }

    // Enter, a double click on a row and the button accept the active row;
    // the answer's departure is month first.
    void aceptar_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("botón") << "boton";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("doble clic") << "doble";
    }
    void aceptar()
    {
        QFETCH(QString, como);
        Selector x;
        const Clave otro = ClaveDe(x.a, kOtro);
        const int fila = x.Fila(otro.Codigo);
        QVERIFY(fila > 0);
        x.w.grdServicios->SetActiveCell(1, fila);
        if (como == "boton")
            x.w.cmdAceptar->click();
        else if (como == "enter")
            QTest::keyClick(x.w.grdServicios, Qt::Key_Return);
        else
            Q_EMIT x.w.grdServicios->DblClick(2, fila);
        QVERIFY(x.w.Exito);
        QVERIFY(!x.w.isVisible());
        QCOMPARE(x.w.ServicioEmpresa, otro.Empresa);
        QCOMPARE(x.w.ServicioCodigo, otro.Codigo);
        QCOMPARE(x.w.ServicioFecha, otro.Salida.toString("MM/dd/yyyy HH:mm"));
        QCOMPARE(x.w.ServicioCalidad, otro.Calidad);
    }

    // A double click on the header sorts; typing filters; with nothing in
    // sight (or the active row hidden) nothing is chosen.
    void laBusquedaYNadaElegido()
    {
        Selector x;
        const int filas = x.w.grdServicios->MaxRows();
        Q_EMIT x.w.grdServicios->DblClick(2, 0);
        QVERIFY(x.w.isVisible());
        QVERIFY(!x.w.Exito);
        QCOMPARE(x.w.grdServicios->MaxRows(), filas);

        x.w.grdServicios->setFocus();
        QTest::keyClicks(x.w.grdServicios, "zz");
        QCOMPARE(x.w.lblBusqueda->text().trimmed().toLower(), QString("zz"));
        for (int f = 1; f <= filas; ++f)
            QVERIFY(x.w.grdServicios->RowHidden(f));
        Pruebas::LimpiarGanchos();
        x.w.cmdAceptar->click();
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(mostrados.size(), 1);
        QCOMPARE(mostrados[0].texto, QString("No hay ningún servicio seleccionado"));
        QCOMPARE(mostrados[0].titulo, QString("Atención"));
        QCOMPARE(mostrados[0].icono, int(vb::vbCritical));
        QVERIFY(x.w.isVisible());
        QVERIFY(!x.w.Exito);

        // A search again shows every row.
        x.w.cmdBuscar->click();
        for (int f = 1; f <= filas; ++f)
            QVERIFY(!x.w.grdServicios->RowHidden(f));
    }

    // The filter hides the active row: what is accepted is a row in sight.
    void laFilaActivaOculta()
    {
        Selector x;
        const QString otro = ClaveDe(x.a, kOtro).Codigo;
        const QString tercero = "4002";
        QVERIFY(x.Fila(tercero) > 0);
        x.w.grdServicios->SetActiveCell(1, x.Fila(otro));
        x.w.grdServicios->setFocus();
        QTest::keyClicks(x.w.grdServicios, tercero);
        QVERIFY(x.w.grdServicios->RowHidden(x.Fila(otro)));
        QVERIFY(!x.w.grdServicios->RowHidden(x.Fila(tercero)));
        x.w.cmdAceptar->click();
        if (x.w.Exito)
            QCOMPARE(x.w.ServicioCodigo, tercero);
        else
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay ningún servicio seleccionado"});
    }

    void cerrarNoElige()
    {
        Selector x;
        x.w.grdServicios->SetActiveCell(1, 1);
        x.w.close();
        QVERIFY(!x.w.Exito);
        Selector y;
        y.w.cmdCancelar->click();
        QVERIFY(!y.w.Exito);
        QVERIFY(!y.w.isVisible());
    }
};

ZOLM_PRUEBA(PruebaServiciosRevolearSel)

#include "tst_frmServiciosRevolearSel.moc"

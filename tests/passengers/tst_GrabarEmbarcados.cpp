// The save of the boarded list on the demo server, driven on the shown
// window: pass coupons typed at the door stored with the list and read back,
// their confirmation refused by the server (a pass suspended or a coupon
// used elsewhere meanwhile, a failed call) with nothing stored; the whole
// list of a service deleted once its rows are taken off, and that delete
// refused; a number without sale that lacks its issuing company stops the
// save; a row taken off by its state; the cells the operator corrects.
#include "Pruebas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "EmbarquesDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"

namespace {
namespace tst_GrabarEmbarcadosInterno {

using C = frmBoletosEmbarcados::C;

// The inspector types a ticket number at the door and presses Enter.
bool Embarcar(frmBoletosEmbarcados& v, const QString& numero)
{
    return Usuario::EscribirSobre(v.fpBoleto, numero) && Usuario::Tecla(QKeySequence(Qt::Key_Return));
}

// A pass coupon typed at the door: the pass, Enter, the coupon, Enter.
bool EmbarcarCupon(frmBoletosEmbarcados& v, const QString& abono, const QString& cupon)
{
    return Usuario::EscribirSobre(v.fpNumeroAbono, abono) && Usuario::Tecla(QKeySequence(Qt::Key_Return))
        && Usuario::EscribirSobre(v.fpNumeroAbonoCupon, cupon) && Usuario::Tecla(QKeySequence(Qt::Key_Return));
}

// The row of a pass coupon; 0 when none.
int FilaDeCupon(const frmBoletosEmbarcados& v, const QString& abono, const QString& cupon)
{
    for (int fila = 1; fila <= v.grdEmbarcados->MaxRows(); ++fila)
        if (v.Recortado(fila, C::Abono) == abono && v.Recortado(fila, C::Cupon) == cupon)
            return fila;
    return 0;
}

// The coupons of the demo's passes 50002 and 50003 used on the service, "abono/cupon" each.
QString CuponesUsados(const SesionEmbarque& s, const QString& id)
{
    return s.Valor("SELECT coalesce(group_concat(Abono || '/' || Cupon, ' '), '') FROM (SELECT Abono, Cupon FROM AbonosItems "
                   "WHERE Empresa = 'ZOL' AND Abono IN (50002, 50003) AND ServicioId = " + id + " ORDER BY Abono, Cupon)");
}

QString Embarcados(const SesionEmbarque& s, const QString& id)
{
    return s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + id);
}

// Every boarded row taken off with the mouse: its row clicked, "Quitar" pressed.
bool QuitarTodos(frmBoletosEmbarcados& v)
{
    // A row taken off may leave the list: the rows are walked again until none is boarded.
    for (int vuelta = 0, fila = 1; vuelta < 2 * v.grdEmbarcados->MaxRows() + 2 && fila <= v.grdEmbarcados->MaxRows(); ++vuelta) {
        while (fila <= v.grdEmbarcados->MaxRows() && !v.FilaEmbarcada(fila))
            ++fila;
        if (fila <= v.grdEmbarcados->MaxRows()
            && !(Usuario::ClicCelda(v.grdEmbarcados, v.Col(C::Boleto), fila) && Usuario::Pulsar(v.cmdEliminar)))
            return false;
    }
    if (v.lblCantBoletos->text() != QLatin1String("0"))
        qWarning("%s rows are still boarded: %s", qPrintable(v.lblCantBoletos->text()), qPrintable(Pruebas::TextosMostrados().join(u'|')));
    return v.lblCantBoletos->text() == QLatin1String("0");
}

} // namespace tst_GrabarEmbarcadosInterno
} // namespace

class PruebaGrabarEmbarcados : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two coupons of two passes typed at the door of the service their
    // passes ride: saved with the list, each coupon used on the service,
    // and the list opened again shows them boarded.
    void losCuponesSeGrabanConLaLista()
    {
        namespace I = tst_GrabarEmbarcadosInterno;
        SesionEmbarque s;
        const auto servicio = s.ConAbiertos();
        QVERIFY2(!servicio.Id.isEmpty(), "the demo has no service of Zolm open for boarding");
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(-1800));
        const QString antes = I::Embarcados(s, servicio.Id);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        const int contados = v->lblCantBoletos->text().toInt();
        QVERIFY(I::EmbarcarCupon(*v, "50002", "1"));
        QVERIFY(I::EmbarcarCupon(*v, "50003", "1"));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados + 2);
        QVERIFY(v->HayCambiosSinGuardar());
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Se han grabado con éxito"});
        QCOMPARE(I::CuponesUsados(s, servicio.Id), QStringLiteral("50002/1 50003/1"));
        QCOMPARE(I::Embarcados(s, servicio.Id).toInt(), antes.toInt() + 2);
        QCOMPARE(s.Valor("SELECT count(*) FROM BoletosEmbarcados WHERE ServicioId = " + servicio.Id + " AND EsAbono = 1 AND "
                         "Abono IN (50002, 50003) AND Cupon = 1"),
                 QStringLiteral("2"));
        QVERIFY(!v->HayCambiosSinGuardar());
        auto otra = s.Abrir(servicio);
        QVERIFY(otra->FilaEmbarcada(I::FilaDeCupon(*otra, "50002", "1")));
        QVERIFY(otra->FilaEmbarcada(I::FilaDeCupon(*otra, "50003", "1")));
    }

    // The coupons' confirmation refused by the server: a pass suspended
    // meanwhile, a coupon used on another service meanwhile, or the call
    // fails. The refusal is the only message, no coupon and no row of the
    // list is stored, and the list stays as the inspector left it.
    void losCuponesRechazadosNoGrabanNada_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el abono se suspendió") << "UPDATE Abonos SET Estado = 'S' WHERE Empresa = 'ZOL' AND Abono = 50003"
                                               << "El abono 50003 está suspendido";
        QTest::newRow("el cupón se usó en otro servicio")
            << "INSERT INTO AbonosItems (Empresa, Abono, Cupon, ServicioId, Butaca, Calidad, Origen, Destino, FechaPartida, Agencia, "
               "AgenciaTerminal, Usuario, Fecha) SELECT Empresa, Abono, 1, (SELECT min(ServicioId) FROM Servicios WHERE Empresa = "
               "'ZOL' AND ServicioId <> %1), 0, Calidad, Origen, Destino, getdate(), Agencia, 'RET001', 'OTRO', getdate() FROM "
               "Abonos WHERE Empresa = 'ZOL' AND Abono = 50003"
            << "El cupón 1 del abono 50003 ya fue utilizado en el servicio";
        QTest::newRow("falla la sentencia") << "" << "Se perdió la conexión con el servidor";
    }
    void losCuponesRechazadosNoGrabanNada()
    {
        namespace I = tst_GrabarEmbarcadosInterno;
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        SesionEmbarque s;
        const auto servicio = s.ConAbiertos();
        QVERIFY2(!servicio.Id.isEmpty(), "the demo has no service of Zolm open for boarding");
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(-1800));
        const QString antes = I::Embarcados(s, servicio.Id);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(I::EmbarcarCupon(*v, "50002", "1"));
        QVERIFY(I::EmbarcarCupon(*v, "50003", "1"));
        {
            const RechazoOCambio rechazo(s.servidor, QStringLiteral("Embarcados_Abonos_Servicio_Confirmar"),
                                         QString(cambio).replace(QStringLiteral("%1"), servicio.Id), mensaje);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v->cmdAceptar));
            QVERIFY(rechazo.Alcanzado());
        }
        const QStringList textos = Pruebas::TomarTextosMostrados();
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje, Qt::CaseInsensitive), qPrintable(textos.join(u'|')));
        QCOMPARE(I::CuponesUsados(s, servicio.Id), QString());
        QCOMPARE(I::Embarcados(s, servicio.Id), antes);
        QVERIFY(v->FilaEmbarcada(I::FilaDeCupon(*v, "50002", "1")));
        QVERIFY(v->FilaEmbarcada(I::FilaDeCupon(*v, "50003", "1")));
        QVERIFY(v->HayCambiosSinGuardar());
    }

    // Every boarded row of a saved list taken off with the mouse: the save
    // asks whether to delete the service's whole list; No keeps it, Yes
    // deletes it, or the server refuses (the service closed for boarding
    // meanwhile, a failed call) with the list kept on both sides.
    void sinEmbarcadosSeBorraLaListaDelServicio_data()
    {
        QTest::addColumn<QString>("causa");   // "": deleted
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("borrada") << "" << "";
        QTest::newRow("no") << "no" << "";
        QTest::newRow("el servicio se cerró entretanto") << "UPDATE Servicios SET Embarque = 'C' WHERE ServicioId = %1"
                                                         << "El Servicio esta Cerrado para la carga de Embarcados";
        QTest::newRow("falla la sentencia") << "error" << "Se perdió la conexión con el servidor";
    }
    void sinEmbarcadosSeBorraLaListaDelServicio()
    {
        namespace I = tst_GrabarEmbarcadosInterno;
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        QVERIFY2(!servicio.Id.isEmpty(), "the demo has no service with a saved boarded list");
        const QString antes = I::Embarcados(s, servicio.Id);
        QVERIFY(antes.toInt() > 0);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(I::QuitarTodos(*v));
        std::unique_ptr<RechazoOCambio> rechazo;
        if (causa == QLatin1String("error"))
            rechazo = std::make_unique<RechazoOCambio>(s.servidor, QStringLiteral("Boletos_Embarcados_Del"), QString(), mensaje);
        else if (!causa.isEmpty() && causa != QLatin1String("no"))
            rechazo = std::make_unique<RechazoOCambio>(s.servidor, QStringLiteral("Boletos_Embarcados_Del"),
                                                       QString(causa).replace(QStringLiteral("%1"), servicio.Id), mensaje);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(causa == QLatin1String("no") ? vb::vbNo : vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        const QStringList textos = Pruebas::TomarTextosMostrados();
        QVERIFY2(!textos.isEmpty() && textos.first() == QStringLiteral("¿Va a borrar todos los embarcados del servicio, desea continuar ?"),
                 qPrintable(textos.join(u'|')));
        if (causa.isEmpty()) {
            QCOMPARE(textos.size(), 1);
            QCOMPARE(I::Embarcados(s, servicio.Id), QStringLiteral("0"));
            QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosEmbarcados WHERE ServicioId = " + servicio.Id), QStringLiteral("0"));
            QCOMPARE(v->lblCantBoletos->text(), QStringLiteral("0"));
            return;
        }
        QCOMPARE(I::Embarcados(s, servicio.Id), antes);
        if (causa == QLatin1String("no")) {
            // No keeps the server's list and drops what was typed.
            QCOMPARE(textos.size(), 1);
            QCOMPARE(v->lblCantBoletos->text(), antes);
            return;
        }
        QVERIFY(rechazo->Alcanzado());
        QVERIFY2(textos.size() == 2 && textos.last().contains(mensaje), qPrintable(textos.join(u'|')));
        // The list as the inspector left it, still to be saved.
        QCOMPARE(v->lblCantBoletos->text(), QStringLiteral("0"));
        QVERIFY(v->HayCambiosSinGuardar());
    }

    // A number the sales data lack, taken at the door: its row needs the
    // issuing company before the save, which sends nothing until then.
    void unNumeroSinVentaPideSuEmisora()
    {
        namespace I = tst_GrabarEmbarcadosInterno;
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        const QString antes = I::Embarcados(s, servicio.Id);
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(I::Embarcar(*v, "48999991"));
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"El boleto 48999991 no está asignado a ninguna agencia. Desea continuar ?"});
        const int fila = FilaDeBoleto(*v, "48999991");
        QVERIFY(fila > 0);
        QCOMPARE(v->ObtenerEstadoFila(fila), EstadoFilaEmbarcado::Inexistente);
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe Completar el Campo EmpresaEmisoraExt para el Boleto 48999991"});
        QCOMPARE(I::Embarcados(s, servicio.Id), antes);
        QCOMPARE(FilaDeBoleto(*v, "48999991"), fila);
        QVERIFY(v->HayCambiosSinGuardar());
    }

    // "Quitar" by the row's state: a ticket of the list stays, not boarded;
    // a number without sale leaves the list, and the door's field empties.
    void quitarUnaFilaSegunSuEstado()
    {
        namespace I = tst_GrabarEmbarcadosInterno;
        SesionEmbarque s;
        const auto servicio = s.ConLista();
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        vaSpread* g = v->grdEmbarcados;
        int comun = 0;
        for (int fila = 1; fila <= g->MaxRows() && comun == 0; ++fila)
            if (v->FilaEmbarcada(fila) && v->Recortado(fila, tst_GrabarEmbarcadosInterno::C::Abono).isEmpty())
                comun = fila;
        QVERIFY2(comun > 0, "the demo's saved list has no boarded ticket");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(I::Embarcar(*v, "48999991"));
        const int filas = g->MaxRows();
        const int contados = v->lblCantBoletos->text().toInt();
        QVERIFY(Usuario::ClicCelda(g, v->Col(tst_GrabarEmbarcadosInterno::C::Boleto), comun));
        QVERIFY(Usuario::Pulsar(v->cmdEliminar));
        QCOMPARE(g->MaxRows(), filas);
        QVERIFY(!v->FilaEmbarcada(comun));
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados - 1);
        QCOMPARE(v->fpBoleto->Valor(), 0);
        QVERIFY(Usuario::ClicCelda(g, v->Col(tst_GrabarEmbarcadosInterno::C::Boleto), FilaDeBoleto(*v, "48999991")));
        QVERIFY(Usuario::Pulsar(v->cmdEliminar));
        QCOMPARE(g->MaxRows(), filas - 1);
        QCOMPARE(FilaDeBoleto(*v, "48999991"), 0);
        QCOMPARE(v->lblCantBoletos->text().toInt(), contados - 2);
        QVERIFY(v->PuedeAgregarFila);
    }

    // A row inserted with the button waits for its number; pressed again
    // nothing more is inserted. Half a pass number typed into it is not
    // kept once the row is left unformatted.
    void unaFilaNuevaEsperaSuNumero()
    {
        SesionEmbarque s;
        auto v = s.Abrir(s.ConAbiertos());
        QVERIFY(Usuario::Mostrar(v.get()));
        vaSpread* g = v->grdEmbarcados;
        const int filas = g->MaxRows();
        QVERIFY(Usuario::Pulsar(v->cmdInsertar));
        QVERIFY(Usuario::Pulsar(v->cmdInsertar));
        const int fila = filas + 1;
        QCOMPARE(g->MaxRows(), fila);
        QCOMPARE(g->ActiveRow(), fila);
        QCOMPARE(g->ActiveCol(), v->Col(tst_GrabarEmbarcadosInterno::C::Boleto));
        QCOMPARE(v->Texto(fila, tst_GrabarEmbarcadosInterno::C::Embarcado), "0");
        QVERIFY(g->Efectivo(v->Col(tst_GrabarEmbarcadosInterno::C::Calidad), fila).bloqueada);
        QVERIFY(Usuario::EscribirEnCelda(g, v->Col(tst_GrabarEmbarcadosInterno::C::Abono), fila, "50001", QKeySequence(Qt::Key_Tab)));
        QCOMPARE(v->Texto(fila, tst_GrabarEmbarcadosInterno::C::Abono), "50001");
        QVERIFY(Usuario::Tab());
        QCOMPARE(v->Texto(fila, tst_GrabarEmbarcadosInterno::C::Abono), "");
    }

    // The cells the operator corrects on a row of his own, by their rules
    // (a company or a stop by part of its text, a date rewritten, a sale date
    // within what the server keeps); the rule of each is run as the cell's
    // leaving runs it, on the text it was given.
    void lasCeldasQueCorrigeElOperador_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("empresa por parte del texto") << "Empresa" << "pampe" << "RPA Rápido Pampeano" << "";
        QTest::newRow("empresa que no está") << "Empresa" << "XYZ" << "" << "";
        QTest::newRow("parada que no está queda") << "Origen" << "999" << "999" << "";
        QTest::newRow("parada por su nombre") << "Destino" << "*" << "*" << "";
        QTest::newRow("fecha de servicio se reescribe") << "Fecha Servicio" << "5/3/2026 7:05" << "05/03/2026 07:05" << "";
        QTest::newRow("fecha de servicio que no es") << "Fecha Servicio" << "mañana" << "" << "";
        QTest::newRow("fecha de venta en rango") << "Fecha Venta" << "5/3/2026 7:05" << "05/03/2026 07:05" << "";
        QTest::newRow("fecha de venta fuera de rango")
            << "Fecha Venta" << "01/01/2100 10:00" << ""
            << "La fecha de venta debe estar entre el 01/01/1900 y el 06/06/2079";
        QTest::newRow("fecha de venta que no es") << "Fecha Venta" << "32/01/2026" << "" << "";
    }
    void lasCeldasQueCorrigeElOperador()
    {
        using C = tst_GrabarEmbarcadosInterno::C;
        QFETCH(QString, columna);
        QFETCH(QString, escrito);
        QFETCH(QString, queda);
        QFETCH(QString, mensaje);
        SesionEmbarque s;
        auto v = s.Abrir(s.ConLista());
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(Usuario::Pulsar(v->cmdInsertar));
        const int fila = v->grdEmbarcados->MaxRows();
        int col = 0;
        for (int c = 1; c <= v->grdEmbarcados->MaxCols(); ++c)
            if (v->grdEmbarcados->GetText(c, 0) == columna)
                col = c;
        QVERIFY(col > 0);
        // "*": the name of a stop of the list that no other stop's holds, in small letters.
        if (escrito == QLatin1String("*")) {
            for (const QString& item : v->Paradas.Items) {
                const QString nombre = item.section(u' ', 1).toLower();
                bool unico = !nombre.isEmpty();
                for (const QString& otro : v->Paradas.Items)
                    unico = unico && (otro == item || !otro.toLower().contains(nombre));
                if (unico) {
                    escrito = nombre;
                    queda = item;
                    break;
                }
            }
            QVERIFY2(escrito != QLatin1String("*"), "every stop's name of the demo is part of another's");
        }
        // The rule runs on the text the cell was given, as when the operator leaves it.
        v->Poner(fila, C(col - 1), escrito);
        if (columna == "Empresa")
            v->ValidarEmpresa(fila);
        else if (columna == "Origen" || columna == "Destino")
            v->ValidarParada(fila, C(col - 1));
        else if (columna == "Fecha Venta")
            v->ValidarFechaVenta(fila);
        else
            v->ValidarFechaServicio(fila);
        QCOMPARE(v->grdEmbarcados->GetText(col, fila), queda);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (queda == "999")
            QCOMPARE(v->grdEmbarcados->Efectivo(col, fila).tinta, QColor(255, 0, 0));
    }

    // A pass coupon repeated is looked for in every row: the first
    // same-numbered row being another company's, the chosen company's later
    // one is found all the same.
    void unAbonoRepetidoSeBuscaEnTodasLasFilas()
    {
        namespace I = tst_GrabarEmbarcadosInterno;
        SesionEmbarque s;
        const auto servicio = s.ConAbiertos();
        RelojSistema::AjustarA(s.Salida(servicio).addSecs(-1800));
        auto v = s.Abrir(servicio);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(I::EmbarcarCupon(*v, "50002", "4"));
        const int primera = I::FilaDeCupon(*v, "50002", "4");
        QVERIFY(primera > 0);
        // Another company's pass of the same number, as a list could hold it.
        v->Poner(primera, I::C::Empresa, "RPA Rápido Pampeano");
        QVERIFY(I::EmbarcarCupon(*v, "50002", "4"));
        const int otra = v->grdEmbarcados->MaxRows();
        QVERIFY(otra != primera);
        QVERIFY(v->AbonoRepetido("50002", "4", 999));
        QVERIFY(!v->AbonoRepetido("50002", "4", otra));
        QVERIFY(!v->AbonoRepetido("50002", "5", 999));
        // Typed a third time, the door says it is boarded already.
        Pruebas::LimpiarGanchos();
        QVERIFY(I::EmbarcarCupon(*v, "50002", "4"));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"El abono 50002 Cupon 4 ya fue embarcado"});
    }
};
ZOLM_PRUEBA(PruebaGrabarEmbarcados)

#include "tst_GrabarEmbarcados.moc"

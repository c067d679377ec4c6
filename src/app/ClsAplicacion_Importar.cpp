// The ticket import: comma-delimited records of 40 fields into the session's
// import table.

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include <QDateTime>
#include <QFile>
#include <array>

#include "CamposTexto.h"
#include "Llamada.h"
#include "platform/Mensajes.h"

namespace ClsAplicacion_ImportarInterno {

constexpr int kCamposBoleto = 40;
constexpr qsizetype kLargoLoteBoletos = 64000;

// Record field (from 1) that fills each argument of Boletos_Importacion_tmp_Alta;
// 0 for the two empty ones.
constexpr std::array<int, 37> kCampoDeArgumento = {1,  2,  9,  7,  8,  10, 11, 14, 12, 13, 15, 16, 18,
                                                   17, 3,  4,  5,  21, 19, 20, 23, 27, 28, 29, 30, 31,
                                                   32, 33, 34, 35, 36, 37, 38, 39, 0,  0,  26};

// A day-first date and time as "mm/dd/yyyy hh:nn"; "0" or empty give empty
// when allowed. False when the field is not a date.
bool FechaDeBoleto(const QString& campo, bool ceroVacio, QString* valor)
{
    const QString texto = campo.trimmed();
    if (texto.isEmpty() || (ceroVacio && texto == u"0")) {
        valor->clear();
        return true;
    }
    for (const QString& formato :
         {QStringLiteral("d/M/yyyy H:mm:ss"), QStringLiteral("d/M/yyyy H:mm"), QStringLiteral("d/M/yyyy")}) {
        const QDateTime fecha = QDateTime::fromString(texto, formato);
        if (fecha.isValid()) {
            *valor = fecha.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
            return true;
        }
    }
    return false;
}

// A filter passes a code equal to it; an empty filter any code that is not empty.
bool PasaFiltroBoleto(const QString& filtro, const QString& codigo)
{
    return filtro.isEmpty() ? !codigo.isEmpty() : codigo == filtro;
}
} // namespace ClsAplicacion_ImportarInterno

bool ClsAplicacion::ImportarArchivoTxt(const QString& NombreArchivo, QString& fEmpresa, QString& fAgencia)
{
    using namespace ClsAplicacion_ImportarInterno;
    if (fEmpresa.trimmed().size() > 3)
        fEmpresa = fEmpresa.left(3);
    if (fAgencia.trimmed().size() > 3)
        fAgencia = fAgencia.left(3);
    if (!QFile::exists(NombreArchivo)) {
        Plataforma::MostrarMensaje(QStringLiteral("No existe el archivo"));
        return false;
    }
    CamposTexto archivo;
    if (!archivo.Abrir(NombreArchivo)) {
        Plataforma::MsgBox(QStringLiteral("No se pudo leer el archivo"));
        return false;
    }

    const Llamada vaciar(QStringLiteral("Boletos_Importacion_tmp_Eliminar"));
    LoteLlamadas lote;
    lote << vaciar;
    int aceptados = 0;
    // All or nothing: after a failure the batches already sent are cleared.
    bool enviado = false;
    auto fallar = [&] {
        if (enviado)
            EjecutarSQL(vaciar);
        return false;
    };
    while (!archivo.Fin()) {
        std::array<QString, kCamposBoleto + 1> campo;  // from 1
        bool leido = true;
        for (int i = 1; i <= kCamposBoleto && leido; ++i)
            leido = archivo.Leer(&campo[i]);
        leido = leido && FechaDeBoleto(campo[5], false, &campo[5]) && FechaDeBoleto(campo[8], true, &campo[8]) &&
                FechaDeBoleto(campo[38], true, &campo[38]);
        if (!leido) {
            Plataforma::MsgBox(QStringLiteral("No se pudo leer el archivo"));
            return fallar();
        }
        if (PasaFiltroBoleto(fEmpresa, campo[1]) && PasaFiltroBoleto(fAgencia, campo[3])) {
            Llamada alta(QStringLiteral("Boletos_Importacion_tmp_Alta"));
            for (int numero : kCampoDeArgumento)
                alta.Texto(numero > 0 ? campo[numero] : QString());
            lote << alta;
            ++aceptados;
        }
        if (lote.Largo() > kLargoLoteBoletos) {
            if (EjecutarSQL(lote) == -1)
                return fallar();
            enviado = true;
            lote.Vaciar();
        }
    }
    if (aceptados == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No se encontraron datos"));
        return false;
    }
    if (!lote.Vacio() && EjecutarSQL(lote) == -1)
        return fallar();
    return true;
}

#include "FuncionesVarias_MRZ.h"

#include "platform/RelojSistema.h"

namespace {
namespace FuncionesVarias_MRZInterno {

QString Rellenar(const QString& texto, int largo)
{
    return texto.left(largo).leftJustified(largo, u'<');
}

} // namespace FuncionesVarias_MRZInterno
} // namespace

namespace FuncionesVarias {

QString ObtenerTipoDocumentoMRZ(const QString& tipo)
{
    return tipo == QLatin1String("P") ? QStringLiteral("P<") : QStringLiteral("ID");
}

QString ConvertirCaracterMRZ(QChar caracter)
{
    const QChar mayuscula = caracter.toUpper();
    if ((mayuscula >= u'0' && mayuscula <= u'9') || (mayuscula >= u'A' && mayuscula <= u'Z'))
        return QString(mayuscula);
    if (mayuscula == QChar(0x00D1))
        return QStringLiteral("NXX");
    if (mayuscula == QChar(0x00DC))
        return QStringLiteral("UXX");
    return QStringLiteral("<");
}

QString ConvertirTextoMRZ(const QString& texto)
{
    QString resultado;
    for (const QChar c : texto)
        resultado += ConvertirCaracterMRZ(c);
    return resultado;
}

QString ArmarNumeroDocumentoMRZ(const QString& numero)
{
    return FuncionesVarias_MRZInterno::Rellenar(ConvertirTextoMRZ(numero), 9);
}

int ValorCaracterMRZ(QChar caracter)
{
    if (caracter >= u'0' && caracter <= u'9')
        return caracter.unicode() - u'0';
    if (caracter >= u'A' && caracter <= u'Z')
        return caracter.unicode() - u'A';
    return 0;
}

QString CalcularDigitoVerificador(const QString& texto)
{
    static constexpr int kPesos[] = {7, 3, 1};
    int suma = 0;
    for (qsizetype i = 0; i < texto.size(); ++i)
        suma += ValorCaracterMRZ(texto[i]) * kPesos[i % 3];
    return QString::number(suma % 10);
}

QString FormatearFechaMRZ(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyMMdd")) : QString(6, u'<');
}

QString ArmarMRZ(const QString& tipoDocumento, const QString& numeroDocumento, const QString& paisResidencia,
                 const QString& apellidos, const QString& nombres, const QString& sexo, const QDate& nacimiento,
                 const QDate& vencimiento, const QString& nacionalidad, const QDateTime& impresion)
{
    namespace I = FuncionesVarias_MRZInterno;
    // Every field takes the characters of the table only, as the names do.
    const QString emisor = I::Rellenar(ConvertirTextoMRZ(paisResidencia.trimmed().isEmpty() ? nacionalidad : paisResidencia), 3);
    const QString pais = I::Rellenar(ConvertirTextoMRZ(nacionalidad), 3);
    const QString numero = ArmarNumeroDocumentoMRZ(numeroDocumento);
    const QString nac = FormatearFechaMRZ(nacimiento);
    const QString vto = FormatearFechaMRZ(vencimiento);
    const QString linea3 = I::Rellenar(ConvertirTextoMRZ(apellidos) + QStringLiteral("<<") + ConvertirTextoMRZ(nombres), 30);
    const QDateTime momento = impresion.isValid() ? impresion : RelojSistema::Ahora();
    const QString linea1 = I::Rellenar(ObtenerTipoDocumentoMRZ(tipoDocumento) + emisor + numero + CalcularDigitoVerificador(numero)
                                           + QStringLiteral("<<") + momento.toString(QStringLiteral("yyyyMMddHHmm")),
                                       30);
    const QString sexoMRZ = I::Rellenar(ConvertirTextoMRZ(sexo.left(1)).left(1), 1);
    QString linea2 = I::Rellenar(nac + CalcularDigitoVerificador(nac) + sexoMRZ + vto + CalcularDigitoVerificador(vto) + pais, 29);
    linea2 += CalcularDigitoVerificador(linea1.mid(5, 25) + linea2.left(7) + linea2.mid(8, 7));
    return linea1 + u'\r' + linea2 + u'\r' + linea3;
}

} // namespace FuncionesVarias

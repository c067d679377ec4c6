#pragma once
// The concept list of the quick assignment ("Conceptos a Asignar"): the
// concepts, with their value per kilometre and per hour, given to the
// driver on every ticked service. Concept types come from the type picker,
// a template's items from the template picker; a template is refused whole
// when one of its types is listed, and its rows go away together unless the
// values of a template's concepts may be changed.

#include <QObject>
#include <QString>

class QComboBox;
class QPushButton;
class vaSpread;

class grdConceptos : public QObject {
    Q_OBJECT
public:
    grdConceptos(vaSpread* grilla, QComboBox* empresa, QPushButton* agregarConcepto, QPushButton* agregarPlantilla,
                 QPushButton* eliminar, QObject* padre);

    static constexpr int kColP = 1, kColDescripcion = 2, kColValorKms = 3, kColValorHs = 4, kColTipoId = 5,
                         kColPlantilla = 6;

    QString EmpresaActual;                        // handed to both pickers
    bool PermiteModificarConceptosPlantilla = false;

    vaSpread* grd;
    QPushButton *cmdAgregarConcepto, *cmdAgregarPlantilla, *cmdEliminar;

    void Disenar();
    void Vaciar();
    void AgregarTiposConceptos();
    void AgregarPlantilla();
    void EliminarConcepto();
    bool ExisteConcepto(const QString& tipoId) const;

private:
    bool HayEmpresa();
    void CopiarConceptosSeleccionados(const vaSpread* origen, bool soloMarcadas, int colId, int colDescripcion,
                                      int colPorKms, int colValorKms, int colPorHs, int colValorHs, const QString& plantilla);
    void SeleccionarUltimoValor();
    void Bloquear();

    QComboBox* m_empresa;
};
